/*
 * Builds and runs the tips dialog: a fixed list of tips marked for translation, a panel showing
 * one of them, a check box for whether tips appear at start-up, and buttons to step through the
 * list or close. The constructor picks the first tip (given, or random when the argument is
 * negative) and fills the text label. nextTip then walks the list in a circle. The caller reads
 * showAtStartup() after the dialog ends, since it reports the check box at the moment of the call.
 */
#include "TdlgTips.h"

#include "Accessibility.h"
#include "Pictures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

// QT_TRANSLATE_NOOP only marks these Portuguese texts for extraction under the "TdlgTips" context;
// they are translated when tip() asks for them. Adding or removing an entry changes tipCount()
// with no other edit.
static const char *const Tips[] = {
    QT_TRANSLATE_NOOP("TdlgTips", "O EuroMilhões é uma lotaria jogada em alguns países europeus. "
                                  "Foi lançada num Sábado, no dia 7 de Fevereiro de 2004."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "O primeiro sorteio do EuroMilhões ocorreu em Paris, no dia 13 de Fevereiro de 2004."),
    QT_TRANSLATE_NOOP("TdlgTips", "Cada boletim tem 5 colunas onde são inseridas as apostas e uma "
                                  "aposta tem, pelo menos, 5 números e 2 estrelas."),
    QT_TRANSLATE_NOOP("TdlgTips", "Se quiser jogar apostas múltiplas, só pode preencher a 1. "
                                  "coluna; as restantes têm de estar em branco."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "O programa baseia-se no sistema português e um boletim tem o nome 'Boletim' seguido dum "
        "número e do número do concurso. As apostas têm o nome 'Aposta' seguido dum número."),
    QT_TRANSLATE_NOOP("TdlgTips", "A probabilidade de acertar na chave do primeiro prémio do "
                                  "EuroMilhões é de 1 em 139 838 160."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "Durante o sorteio do EuroMilhões, são extraídos 5 números de 1 a 50 e duas estrelas que "
        "podem assumir valores de 1 a 12 de duas máquinas que contêm bolas numeradas. O prémio "
        "atribuído a cada jogador é diferente consoante a combinação obtida de números/estrelas."),
    QT_TRANSLATE_NOOP("TdlgTips",
                      "Na janela de chaves, insira o número do sorteio e os números e estrelas. "
                      "Clique no botão 'Prémios ganhos' para saber quanto ganhou."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "O cálculo dos prémios nas apostas múltiplas é feito de acordo com a legislação portuguesa "
        "- Portaria n. 127/2011, de 31 de Março , e não é igual em todos os países."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "Na janela de apostas, podem ser geradas aleatoriamente apostas simples ou múltiplas."),
    QT_TRANSLATE_NOOP("TdlgTips", "Veja em estatísticas o número de vezes em que aposta ou foi "
                                  "sorteado um número - como acerto ou estrela."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "Nas estatísticas saiba o número de vezes que saiu o 1.º prémio a cada país participante."),
    QT_TRANSLATE_NOOP("TdlgTips", "As apostas simples podem ter 5 combinações diferentes, "
                                  "correspondentes às 5 colunas do boletim."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "As apostas múltiplas, obrigatórias na 1.ª coluna, podem ter 39 combinações diferentes."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "A partir de 10 de Maio de 2011, as estrelas passaram de 9 para 11 e foi introduzida a 13. "
        "categoria de prémios (com o acerto em apenas 2 dos números sorteados)."),
    QT_TRANSLATE_NOOP("TdlgTips", "A partir de 27 de Setembro de 2016, as estrelas passaram de 11 "
                                  "para 12, mantendo-se o mesmo número de prémios."),
    QT_TRANSLATE_NOOP("TdlgTips",
                      "A partir do concurso 78/2016, de 27 de Setembro, sorteio n.º 941, o 6.º "
                      "prémio passou a ser atribuído ao acerto em 3 números e 2 estrelas, por "
                      "troca com o 7.º prémio (acerto em 4 números e 0 estrelas)."),
    QT_TRANSLATE_NOOP(
        "TdlgTips",
        "Em Portugal, os prémios de valor superior a 5.000 € estão sujeitos a imposto do selo, à "
        "taxa legal de 20%, nos termos da legislação em vigor a partir de 1 de Janeiro de 2013. Em "
        "Espanha e na Suíça, também começou a ser cobrada uma taxa a partir de 2013."),
};

// The element count of Tips, taken from the array's size, so it always matches the entries above.
int TdlgTips::tipCount()
{
    // Total bytes divided by the size of one pointer; eighteen entries give 18.
    return int(sizeof Tips / sizeof Tips[0]);
}

// The tip at `index`, translated through whichever translator is installed at the time of the
// call, so a language change shows up on the next call.
QString TdlgTips::tip(int index)
{
    // Out-of-range indexes, negative ones included, give an empty string and never read past the
    // array.
    if (index < 0 || index >= tipCount())
        return QString();
    return QCoreApplication::translate("TdlgTips", Tips[index]);
}

// Creates every control, shows the first tip and sets the check box to `showAtStartup`. `firstTip`
// chooses the starting tip; a negative value picks one at random.
TdlgTips::TdlgTips(bool showAtStartup, QWidget *parent, int firstTip)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_text(new QLabel(this)), m_show(new QCheckBox(tr("&Mostrar Dicas no arranque"), this))
{
    setObjectName(QStringLiteral("TdlgTips"));
    setWindowTitle(tr("Dicas & Truques"));
    setModal(true);
    // A given start is reduced modulo the count, so 20 with 18 tips starts at 2. A negative one
    // draws from 0 to count - 1 inclusive, because bounded() excludes its upper bound.
    m_current = firstTip >= 0 ? firstTip % tipCount()
                              : int(QRandomGenerator::global()->bounded(tipCount()));

    auto *outer = new QVBoxLayout(this);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("TipsPanel"));
    // A plain QWidget paints a style-sheet background only with this attribute, so the panel can
    // be given its own background colour.
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(panel);
    auto *bulb = new QLabel(panel);
    bulb->setPixmap(Pictures::glyph(12).pixmap(QSize(48, 48)));
    bulb->setAlignment(Qt::AlignTop);
    bulb->setToolTip(tr("Sabia que..."));
    row->addWidget(bulb);
    auto *column = new QVBoxLayout;
    auto *header = new QLabel(tr("Sabia que..."), panel);
    header->setObjectName(QStringLiteral("TipsHeader"));
    QFont hf = header->font();
    hf.setBold(true);
    hf.setPixelSize(16);
    header->setFont(hf);
    column->addWidget(header);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps room for the longest tips when the label wraps, so the dialog does not grow or shrink
    // as the user steps through them.
    m_text->setMinimumSize(360, 130);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_text, 1);
    row->addLayout(column, 1);
    outer->addWidget(panel, 1);

    auto *buttons = new QHBoxLayout;
    m_show->setChecked(showAtStartup);
    buttons->addWidget(m_show);
    buttons->addStretch(1);
    auto *next = new QPushButton(tr("&Dica Seguinte"), this);
    next->setObjectName(QStringLiteral("NextTip"));
    auto *close = new QPushButton(tr("&Fechar"), this);
    close->setObjectName(QStringLiteral("CloseTips"));
    // Enter closes the dialog instead of moving on to the next tip.
    close->setDefault(true);
    buttons->addWidget(next);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, &TdlgTips::nextTip);
    // Closing goes through accept(), so exec() returns Accepted. The check box state stays
    // readable after the dialog has closed.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_text->setText(tip(m_current));
    // Called after all the controls exist, so nameControls finds each of them.
    Accessibility::nameControls(this);
    resize(520, 260);
}

void TdlgTips::nextTip()
{
    // Wraps to the first tip after the last: with 18 tips, 17 goes to 0.
    m_current = (m_current + 1) % tipCount();
    m_text->setText(tip(m_current));
}

// The current state of the check box, not the value passed to the constructor.
bool TdlgTips::showAtStartup() const
{
    return m_show->isChecked();
}
