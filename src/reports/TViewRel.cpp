/*
 * Shows a prepared ReportDocument in a preview window: a page view inside a scroll area, a side
 * panel with thumbnails and text search, a toolbar of commands and a four-panel status bar. The
 * window owns the document, and the page view and thumbnail delegate keep its address. So
 * replacing it, as loading a file does, must be followed by reportChanged, which rebuilds the
 * thumbnails and resets to page 1 at fit zoom. selectPage is where the current page changes,
 * keeping the view, page panels, thumbnail row and action states in step. applyZoom turns m_mode
 * and m_zoom into the view's pixels per millimetre.
 */
#include "TViewRel.h"

#include "Accessibility.h"
#include "Actions.h"
#include "Commands.h"
#include "IdleUpdates.h"
#include "MessageBoxes.h"
#include "Pictures.h"
#include "ReportExport.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window's texts, by name.
enum class Message
{
    PageWord,
    OfWord,
    QrpFilter,
    PdfFilter,
    XlsFilter,
    HtmlFilter,
    TxtFilter,
    PageRangeFrom,
    TypePageNumber,
    SaveAs,
    NoResults,
    FileMissing,
    Untitled,
};

// Returns the untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction under the
// TViewRel context, and the translation happens in message. A value outside the enum gets an empty
// string.
const char *sourceOf(Message n)
{
    switch (n) {
    case Message::PageWord:
        return QT_TRANSLATE_NOOP("TViewRel", "Página");
    case Message::OfWord:
        return QT_TRANSLATE_NOOP("TViewRel", "de");
    case Message::QrpFilter:
        return QT_TRANSLATE_NOOP("TViewRel", "Ficheiros QuickRep (*.qrp)|*.qrp");
    case Message::PdfFilter:
        return QT_TRANSLATE_NOOP("TViewRel", "Ficheiros Adobe PDF(*.pdf)|*.pdf");
    case Message::XlsFilter:
        return QT_TRANSLATE_NOOP("TViewRel", "Ficheiros Microsoft Excel(*.xls)|*.xls");
    case Message::HtmlFilter:
        return QT_TRANSLATE_NOOP("TViewRel", "Ficheiros HTML(*.html)|*.html");
    case Message::TxtFilter:
        return QT_TRANSLATE_NOOP("TViewRel", "Ficheiros TXT(*.txt)|*.txt");
    case Message::PageRangeFrom:
        return QT_TRANSLATE_NOOP("TViewRel", "Selecção da página: de 1 até");
    case Message::TypePageNumber:
        return QT_TRANSLATE_NOOP("TViewRel", "Digite o número da página:");
    case Message::SaveAs:
        return QT_TRANSLATE_NOOP("TViewRel", "Guardar como");
    case Message::NoResults:
        return QT_TRANSLATE_NOOP("TViewRel", "Sem resultados.");
    case Message::FileMissing:
        return QT_TRANSLATE_NOOP("TViewRel", "O ficheiro não existe.");
    case Message::Untitled:
        return QT_TRANSLATE_NOOP("TViewRel", "Sem título");
    }
    return "";
}

QString message(Message n)
{
    // Translates at each call, so a text follows the language in force when it is shown, not when
    // the window was built.
    return QCoreApplication::translate("TViewRel", sourceOf(n));
}

// "description|pattern" as a file dialog filter: the description, which
// carries its pattern in brackets.
QString dialogFilter(const QString &filter)
{
    // Keeps the part before the first bar: "Ficheiros TXT(*.txt)|*.txt" gives "Ficheiros
    // TXT(*.txt)", which the file dialog reads as a description with the pattern *.txt.
    return filter.section(QLatin1Char('|'), 0, 0);
}

// The limits are checked before a step, not after. At 47 % or more, zoom(-) still subtracts 20, so
// 50 becomes 30; only below 47 does it return to fit. Likewise zoom(+) steps up to 200 and can
// reach 220.
constexpr int MinZoom = 47;
constexpr int MaxZoom = 200;
constexpr int ZoomStep = 20;
// Grey border, in pixels, on every side of the paper in the page view.
constexpr int PagePadding = 12;
const char *const WebAddress = "https://sorteira.example.org";

// Pixels per millimetre at 100 %.
qreal screenPixelsPerMm(const QWidget *w)
{
    // Logical DPI over 25.4 mm per inch; at 96 DPI this is about 3.78 pixels per millimetre.
    return w->logicalDpiX() / 25.4;
}

// One thumbnail per row: the page drawn small, its number at the top-left.
class ThumbDelegate : public QStyledItemDelegate
{
public:
    ThumbDelegate(const ReportDocument *report, QObject *parent)
        : QStyledItemDelegate(parent), m_report(report)
    {
    }
    // Set by reportChanged from the side panel's width and the paper's proportion; every row gets
    // this same size.
    QSize rowSize;
    int leftMargin = 10;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return rowSize;
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // Draws the selection first, then the page fitted into the cell inside the margins
        // (leftMargin on the left, 30 on the right, 10 above and below). It keeps the paper's
        // proportion by taking the smaller of the two scales.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        const QRect cell = option.rect.adjusted(leftMargin, 10, -30, -10);
        const QSizeF paper = m_report->paperSize();
        const qreal ppm = qMin(cell.width() / paper.width(), cell.height() / paper.height());
        const QRectF page(cell.topLeft(), paper * ppm);
        painter->save();
        painter->fillRect(page, Qt::white);
        painter->setPen(Qt::gray);
        painter->drawRect(page);
        // paintPage draws from the paper's top-left at ppm pixels per millimetre; the clip keeps
        // anything past the paper's edge out of the neighbouring rows.
        painter->translate(page.topLeft());
        painter->setClipRect(QRectF(QPointF(0, 0), page.size()));
        m_report->paintPage(*painter, index.row(), ppm);
        painter->restore();
        // Drawn after the restore, so the 1-based number sits outside the page clip, in the row's
        // corner.
        painter->save();
        painter->setPen(Qt::black);
        painter->setBackgroundMode(Qt::TransparentMode);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          QString::number(index.row() + 1));
        painter->restore();
    }

private:
    const ReportDocument *m_report;
};

} // namespace

// The page shown, at the window's zoom, on a grey desk.
class ReportPageView : public QWidget
{
public:
    ReportPageView(const ReportDocument *report, QWidget *parent)
        : QWidget(parent), m_report(report)
    {
        // paintEvent covers the whole rect with grey, so no automatic fill is needed.
        setAutoFillBackground(false);
    }
    // The 1-based page shown and the scale it is drawn at. The window sets both, then calls update
    // or resizeToPage.
    int page = 1;
    qreal pixelsPerMm = 1;

    // Fixes the widget to the scaled paper plus padding on each side, which gives the scroll area
    // its range; it must run after every change of pixelsPerMm.
    void resizeToPage()
    {
        const QSizeF paper = m_report->paperSize() * pixelsPerMm;
        setFixedSize(qCeil(paper.width()) + 2 * PagePadding,
                     qCeil(paper.height()) + 2 * PagePadding);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        const QRectF paper(QPointF(PagePadding, PagePadding), m_report->paperSize() * pixelsPerMm);
        painter.fillRect(paper, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(paper.topLeft());
        // paintPage takes a 0-based index.
        m_report->paintPage(painter, page - 1, pixelsPerMm);
    }

private:
    const ReportDocument *m_report;
};

// Replaceable function objects: the window asks for file names and page numbers only through
// these, so other code can put its own dialogs in their place.
std::function<QString(QWidget *, const QString &, const QString &, const QString &)>
    TViewRel::saveFileAsker =
        [](QWidget *parent, const QString &title, const QString &filter, const QString &proposed) {
            QFileDialog dialog(parent, title, proposed, filter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setOption(QFileDialog::ReadOnly, false);
            dialog.setSizeGripEnabled(true);
            // An empty name means cancelled; save checks for it.
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                       ? dialog.selectedFiles().first()
                       : QString();
        };

std::function<QString(QWidget *, const QString &, const QString &)> TViewRel::openFileAsker =
    [](QWidget *parent, const QString &title, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    };

std::function<bool(QWidget *, const QString &, const QString &, QString *)> TViewRel::pageAsker =
    [](QWidget *parent, const QString &caption, const QString &prompt, QString *text) {
        QInputDialog box(parent);
        box.setWindowTitle(caption);
        box.setLabelText(prompt);
        box.setTextValue(*text);
        // The box's text is written back even on Cancel; only the return value tells which button
        // closed it.
        const bool ok = box.exec() == QDialog::Accepted;
        *text = box.textValue();
        return ok;
    };

// Member order matters: m_report is built before m_view and the thumbnail delegate, which keep its
// address. The document is later replaced in place, never moved elsewhere.
TViewRel::TViewRel(ReportDocument report, QWidget *parent)
    : QMainWindow(parent), m_report(std::move(report)), m_area(new QScrollArea(this)),
      m_view(new ReportPageView(&m_report, m_area)), m_side(new QTabWidget(this)),
      m_thumbs(new QListWidget(this)), m_searchField(new QLineEdit(this)),
      m_results(new QListWidget(this)), m_pageInfo(new QLabel(this))
{
    setObjectName(QStringLiteral("TViewRel"));
    setWindowTitle(tr("Pré-visualizar o relatório"));
    setWindowIcon(QApplication::windowIcon());
    // The window deletes itself when closed, so no caller may use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(954, 721);
    QFont font = this->font();
    font.setPointSize(9);
    setFont(font);

    // Actions come first, because the toolbar and side panel take their buttons, texts and
    // accessible names from them.
    createActions();
    buildToolBar();
    buildSidePanel();
    m_area->setWidget(m_view);
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setObjectName(QStringLiteral("QRPreview"));
    m_area->setFocusPolicy(Qt::StrongFocus);
    // Both the scroll area and its viewport are filtered, so page keys, the wheel and resizes
    // reach eventFilter whichever of them gets the event.
    m_area->installEventFilter(this);
    m_area->viewport()->installEventFilter(this);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_side);
    splitter->addWidget(m_area);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({233, 700});
    setCentralWidget(splitter);
    buildStatusBar();

    // Sets up the thumbnails, page 1 and fit zoom. It reads the side panel's width, so the panel
    // must already be built.
    reportChanged();
    // Action states also depend on the search field's text, which changes without passing through
    // selectPage, so they are refreshed when the program is idle too.
    IdleUpdates::add(this, [this] { updateActions(); });
    updateActions();
    Accessibility::nameControls(this);
    m_area->setFocus();
}

TViewRel::~TViewRel() = default;

QWidget *TViewRel::sidePanel() const
{
    return m_side;
}

void TViewRel::createActions()
{
    // Splits the hint at its first bar: "imprimir|imprime o relatório" gives the text "imprimir"
    // and the status tip "imprime o relatório". A hint without a bar, such as "procurar", gets an
    // empty status tip.
    auto make = [this](const char *name, const QString &hint, QStyle::StandardPixmap icon) {
        // A hint: a short part, a bar and a long part.
        QAction *a = Actions::create(this, name, hint.section(QLatin1Char('|'), 0, 0),
                                     style()->standardIcon(icon));
        a->setStatusTip(hint.section(QLatin1Char('|'), 1));
        return a;
    };
    ActionPrint = make("ActionPrint", tr("imprimir|imprime o relatório"), QStyle::SP_DesktopIcon);
    // The program's own print picture replaces the standard icon.
    ActionPrint->setIcon(Pictures::tool(Pictures::Tool::Print));
    ActionLoadReport =
        make("ActionLoadReport", tr("abrir(QRP)|abre um relatório no formato quick report (qrp)"),
             QStyle::SP_DialogOpenButton);
    ActionSaveQRP = make("ActionSaveQRP", tr("guardar(QRP)|guardar no formato quick report (qrp)"),
                         QStyle::SP_DialogSaveButton);
    ActionSavePDF =
        make("ActionSavePDF", tr("guardar(PDF)|guardar no formato acrobat reader (pdf)"),
             QStyle::SP_FileIcon);
    ActionSaveXLS =
        make("ActionSaveXLS", tr("guardar(XLS)|guardar no formato Microsoft Excel (xls)"),
             QStyle::SP_FileDialogDetailedView);
    ActionSaveHTML = make("ActionSaveHTML", tr("guardar(HTML)|guardar no formato html"),
                          QStyle::SP_FileLinkIcon);
    ActionSaveTXT = make("ActionSaveTXT", tr("guardar(TXT)|guardar no formato txt"),
                         QStyle::SP_FileDialogListView);
    ActionFirstPage = make("ActionFirstPage", tr("primeira página|ir para a primeira página"),
                           QStyle::SP_MediaSkipBackward);
    ActionPriorPage = make("ActionPriorPage", tr("página anterior|ir para a página anterior"),
                           QStyle::SP_MediaSeekBackward);
    ActionNextPage = make("ActionNextPage", tr("página seguinte|ir para a página seguinte"),
                          QStyle::SP_MediaSeekForward);
    ActionLastPage = make("ActionLastPage", tr("última página|ir para a última página"),
                          QStyle::SP_MediaSkipForward);
    ActionThumbnails = make("ActionThumbnails", tr("miniaturas|esconder ou mostrar miniaturas"),
                            QStyle::SP_ArrowLeft);
    ActionGotoPage = make("ActionGotoPage", tr("ir para|procurar outra página"),
                          QStyle::SP_FileDialogContentsView);
    ActionZoomToFit = make("ActionZoomToFit", tr("altura|mostra a página em altura"),
                           QStyle::SP_TitleBarMaxButton);
    ActionZoomToWidth = make("ActionZoomToWidth", tr("largura|mostra a página à largura"),
                             QStyle::SP_ToolBarHorizontalExtensionButton);
    ActionZoomTo100 =
        make("ActionZoomTo100", tr("100%|zoom a 100%"), QStyle::SP_TitleBarNormalButton);
    // Checkable so it can show when the zoom is exactly 100 % in fixed mode; updateActions keeps
    // that state.
    ActionZoomTo100->setCheckable(true);
    ActionLessZoom =
        make("ActionLessZoom", tr("zoom(-)|diminui o zoom da página"), QStyle::SP_ArrowDown);
    ActionMoreZoom =
        make("ActionMoreZoom", tr("zoom(+)|aumenta o zoom da página"), QStyle::SP_ArrowUp);
    ActionSearchText = make("ActionSearchText", tr("procurar"), QStyle::SP_FileDialogContentsView);
    ActionExit = make("ActionExit", tr("sair|fechar esta janela"), QStyle::SP_DialogCloseButton);

    // Every command of the toolbar has its keys, shown in its hint.
    const struct
    {
        QAction *action;
        QKeySequence keys;
    } shortcuts[] = {
        {ActionPrint, QKeySequence::Print},
        {ActionLoadReport, QKeySequence::Open},
        {ActionSaveQRP, QKeySequence::Save},
        {ActionSavePDF, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {ActionSaveXLS, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X)},
        {ActionSaveHTML, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
        {ActionSaveTXT, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {ActionFirstPage, QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {ActionPriorPage, QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {ActionNextPage, QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {ActionLastPage, QKeySequence(Qt::CTRL | Qt::Key_End)},
        {ActionThumbnails, QKeySequence(Qt::CTRL | Qt::Key_T)},
        {ActionGotoPage, QKeySequence(Qt::CTRL | Qt::Key_G)},
        {ActionZoomToFit, QKeySequence(Qt::CTRL | Qt::Key_0)},
        {ActionZoomToWidth, QKeySequence(Qt::CTRL | Qt::Key_9)},
        {ActionZoomTo100, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {ActionLessZoom, QKeySequence::ZoomOut},
        {ActionMoreZoom, QKeySequence::ZoomIn},
        {ActionSearchText, QKeySequence::Find},
        {ActionExit, QKeySequence(Qt::CTRL | Qt::Key_W)},
    };
    for (const auto &s : shortcuts)
        Actions::setShortcut(s.action, s.keys);

    Commands::connect(ActionPrint, &QAction::triggered, this, &TViewRel::ActionPrintExecute);
    Commands::connect(ActionLoadReport, &QAction::triggered, this,
                      &TViewRel::ActionLoadReportExecute);
    // Each save command passes its filter together with the extension, which also chooses the
    // writer in save.
    Commands::connect(ActionSaveQRP, &QAction::triggered, this,
                      [this] { save(message(Message::QrpFilter), QStringLiteral(".qrp")); });
    Commands::connect(ActionSavePDF, &QAction::triggered, this,
                      [this] { save(message(Message::PdfFilter), QStringLiteral(".pdf")); });
    Commands::connect(ActionSaveXLS, &QAction::triggered, this,
                      [this] { save(message(Message::XlsFilter), QStringLiteral(".xls")); });
    Commands::connect(ActionSaveHTML, &QAction::triggered, this,
                      [this] { save(message(Message::HtmlFilter), QStringLiteral(".html")); });
    Commands::connect(ActionSaveTXT, &QAction::triggered, this,
                      [this] { save(message(Message::TxtFilter), QStringLiteral(".txt")); });
    Commands::connect(ActionFirstPage, &QAction::triggered, this, [this] { selectPage(1); });
    // Prior and next may ask for page 0 or pageCount + 1; selectPage clamps them.
    Commands::connect(ActionPriorPage, &QAction::triggered, this,
                      [this] { selectPage(m_page - 1); });
    Commands::connect(ActionNextPage, &QAction::triggered, this,
                      [this] { selectPage(m_page + 1); });
    Commands::connect(ActionLastPage, &QAction::triggered, this,
                      [this] { selectPage(m_report.pageCount()); });
    Commands::connect(ActionThumbnails, &QAction::triggered, this,
                      &TViewRel::ActionThumbnailsExecute);
    Commands::connect(ActionGotoPage, &QAction::triggered, this, &TViewRel::ActionGotoPageExecute);
    Commands::connect(ActionZoomToFit, &QAction::triggered, this, [this] {
        // The fitted modes only set m_mode; applyZoom works out the percentage from the viewport.
        m_mode = ZoomMode::Fit;
        applyZoom();
    });
    Commands::connect(ActionZoomToWidth, &QAction::triggered, this, [this] {
        m_mode = ZoomMode::Width;
        applyZoom();
    });
    // setZoom switches to fixed mode, so resizes no longer change the zoom.
    Commands::connect(ActionZoomTo100, &QAction::triggered, this, [this] { setZoom(100); });
    Commands::connect(ActionLessZoom, &QAction::triggered, this, &TViewRel::ActionLessZoomExecute);
    Commands::connect(ActionMoreZoom, &QAction::triggered, this, &TViewRel::ActionMoreZoomExecute);
    Commands::connect(ActionSearchText, &QAction::triggered, this,
                      &TViewRel::ActionSearchTextExecute);
    Commands::connect(ActionExit, &QAction::triggered, this, [this] { close(); });
}

void TViewRel::buildToolBar()
{
    auto *bar = addToolBar(tr("Pré-visualizar o relatório"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    auto add = [bar](QAction *a) {
        bar->addAction(a);
        if (QWidget *button = bar->widgetForAction(a)) {
            // The picture and the style's frame, never less than designed.
            button->ensurePolished();
            button->setFixedWidth(qMax(39, button->minimumSizeHint().width()));
            button->setCursor(Qt::PointingHandCursor);
        }
    };
    for (QAction *a : {ActionPrint, ActionLoadReport})
        add(a);
    bar->addSeparator();
    for (QAction *a : {ActionSaveQRP, ActionSavePDF, ActionSaveXLS, ActionSaveHTML, ActionSaveTXT})
        add(a);
    bar->addSeparator();
    add(ActionFirstPage);
    add(ActionPriorPage);
    // The page label sits between the prior and next buttons; reportChanged sets its minimum
    // width.
    m_pageInfo->setObjectName(QStringLiteral("PagePanel"));
    m_pageInfo->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageInfo);
    add(ActionNextPage);
    add(ActionLastPage);
    bar->addSeparator();
    add(ActionThumbnails);
    add(ActionGotoPage);
    bar->addSeparator();
    for (QAction *a :
         {ActionZoomToFit, ActionZoomToWidth, ActionZoomTo100, ActionLessZoom, ActionMoreZoom})
        add(a);
    bar->addSeparator();
    add(ActionExit);
}

void TViewRel::buildSidePanel()
{
    m_side->setObjectName(QStringLiteral("SidePanel"));
    // Narrower tab padding: both tabs show whole in the panel's width in
    // every language ("Rechercher du texte").
    m_side->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 5px 6px; }"));
    // A fixed width, which reportChanged uses to size the thumbnails.
    m_side->setFixedWidth(233);
    m_thumbs->setObjectName(QStringLiteral("ThumbGrid"));
    m_thumbs->setAccessibleName(ActionThumbnails->text());
    m_thumbs->setUniformItemSizes(true);
    // No horizontal scrolling: each row is exactly the column's width.
    m_thumbs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_thumbs->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The delegate reads the document through its address, so it draws a loaded report once
    // m_report has been replaced.
    m_thumbs->setItemDelegate(new ThumbDelegate(&m_report, m_thumbs));
    m_thumbs->viewport()->installEventFilter(this);
    Commands::connect(m_thumbs, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row the user picks shows its page; one set by selectPage does not.
        if (m_selecting || row < 0)
            return;
        if (row + 1 != m_page)
            selectPage(row + 1);
    });
    m_side->addTab(m_thumbs, tr("Miniaturas"));

    auto *search = new QWidget(this);
    auto *layout = new QVBoxLayout(search);
    auto *box = new QGroupBox(tr("Digite o texto: "), search);
    auto *row = new QHBoxLayout(box);
    m_searchField->setObjectName(QStringLiteral("SearchField"));
    m_searchField->setStyleSheet(QStringLiteral("background: #ffffe1; color: black;"));
    row->addWidget(m_searchField, 1);
    auto *button = new QToolButton(box);
    button->setDefaultAction(ActionSearchText);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(button);
    Commands::connect(m_searchField, &QLineEdit::returnPressed, ActionSearchText,
                      &QAction::trigger);
    layout->addWidget(box);
    m_results->setObjectName(QStringLiteral("SearchResultBox"));
    // Disabled until a search runs.
    m_results->setEnabled(false);
    layout->addWidget(m_results, 1);
    Commands::connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The page number is stored in UserRole. The no-results line has none, so it reads as 0
        // and falls back to page 1, as does a number out of range.
        const int page = item ? item->data(Qt::UserRole).toInt() : 0;
        selectPage(page >= 1 && page <= m_report.pageCount() ? page : 1);
    });
    m_side->addTab(search, tr("Procurar texto"));
    m_side->setCurrentIndex(0);
}

void TViewRel::buildStatusBar()
{
    // Left to right: the zoom percentage, the status tip under the mouse, the page of pages, and
    // the web address, which takes the rest of the bar.
    const int widths[] = {40, 300, 120, 220};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        label->setFixedWidth(widths[i]);
        if (i == 0)
            label->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(label, i == 3 ? 1 : 0);
        m_panels << label;
    }
    m_panels.at(3)->setText(
        // The light cyan of links on the dark surface (the design's blue
        // does not read on it).
        QStringLiteral("<span style=\"color:#7FE3FF\">%1</span>").arg(QLatin1String(WebAddress)));
    m_panels.at(3)->setTextFormat(Qt::RichText);
}

bool TViewRel::event(QEvent *event)
{
    // The long part of the hint under the mouse goes to the second panel.
    if (event->type() == QEvent::StatusTip) {
        // Handled here and not passed on, so QMainWindow does not also show the tip in the status
        // bar's own message area.
        m_panels.at(1)->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Resets everything tied to the document: thumbnails, search results, page and zoom mode. It must
// follow every change of m_report.
void TViewRel::reportChanged()
{
    m_thumbs->clear();
    // The delegate installed by buildSidePanel.
    auto *delegate = static_cast<ThumbDelegate *>(m_thumbs->itemDelegate());
    // Thumbnail geometry: the column less 4, the drawing 20 narrower, as high
    // as the paper's proportion gives, less one line of the numbers' font.
    const int column = m_side->width() - 4 - m_thumbs->verticalScrollBar()->sizeHint().width();
    const int drawWidth = column - 20;
    const QSizeF paper = m_report.paperSize();
    const int fontHeight = QFontMetrics(m_thumbs->font()).height();
    const int drawHeight = qRound(drawWidth * paper.height() / paper.width()) - fontHeight;
    delegate->rowSize = QSize(column, drawHeight + 20);
    delegate->leftMargin = (column - drawWidth) / 2;
    // One empty item per page; the delegate paints it from its row number.
    for (int i = 0; i < m_report.pageCount(); ++i) {
        // Drawn by the delegate; read as "Página 3" by assistive technology.
        auto *item = new QListWidgetItem;
        item->setData(Qt::AccessibleTextRole, QString(message(Message::PageWord) +
                                                      QLatin1Char(' ') + QString::number(i + 1)));
        m_thumbs->addItem(item);
    }
    // The page panel is wide enough for the report's widest page number, so
    // it neither cuts its text nor jumps while the pages turn.
    const QString widest = QString(QString::number(m_report.pageCount()).size(), QLatin1Char('8'));
    const QString room = message(Message::PageWord) + QLatin1Char(' ') + widest + QLatin1Char(' ') +
                         message(Message::OfWord) + QLatin1Char(' ') + widest;
    m_pageInfo->setMinimumWidth(m_pageInfo->fontMetrics().horizontalAdvance(room) + 16);
    m_results->clear();
    m_results->setEnabled(false);
    m_mode = ZoomMode::Fit;
    // Set before selectPage, which returns at once for a document without pages and would
    // otherwise leave the old page number.
    m_page = 1;
    selectPage(1);
    // Fit zoom comes after the page is chosen; it also resizes the view for the new paper.
    applyZoom();
}

void TViewRel::selectPage(int page)
{
    // With no pages, the page, panels and thumbnails stay as they are.
    if (m_report.pageCount() == 0)
        return;
    // Out-of-range requests are clamped: 0 gives page 1, and pageCount + 5 gives the last page.
    page = qBound(1, page, m_report.pageCount());
    m_page = page;
    m_view->page = page;
    m_view->update();
    showPageInfo();
    if (page <= m_thumbs->count()) {
        // The flag tells the currentRowChanged handler that this change comes from here, so it
        // does not call selectPage again.
        m_selecting = true;
        m_thumbs->setCurrentRow(page - 1);
        m_selecting = false;
    }
    updateActions();
}

void TViewRel::showPageInfo()
{
    const QString info = message(Message::PageWord) + QLatin1Char(' ') + QString::number(m_page) +
                         QLatin1Char(' ') + message(Message::OfWord) + QLatin1Char(' ') +
                         QString::number(m_report.pageCount());
    m_pageInfo->setText(info);
    m_panels.at(2)->setText(info);
    // What the page shows, for assistive technology: its texts line by line.
    QStringList lines;
    if (m_page >= 1 && m_page <= m_report.pageCount())
        for (const ReportLine &line : m_report.lines(m_page - 1)) {
            QStringList words;
            for (const ReportText &t : line)
                words << t.text;
            lines << words.join(QLatin1Char(' '));
        }
    m_view->setAccessibleName(info);
    m_view->setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void TViewRel::updateActions()
{
    // With one page, navigation, go-to and search are all off. With none, m_page is 1 and count is
    // 0, so next and last are off too.
    const int count = m_report.pageCount();
    ActionFirstPage->setEnabled(m_page > 1);
    ActionPriorPage->setEnabled(m_page > 1);
    ActionNextPage->setEnabled(m_page < count);
    ActionLastPage->setEnabled(m_page < count);
    ActionGotoPage->setEnabled(count > 1);
    // Search needs text in the field and more than one page.
    ActionSearchText->setEnabled(count > 1 && !m_searchField->text().isEmpty());
    ActionZoomTo100->setChecked(m_mode == ZoomMode::Fixed && m_zoom == 100);
}

void TViewRel::applyZoom()
{
    // The paper at 100 % in screen pixels, set against the viewport less the padding on each side.
    const QSizeF paper = m_report.paperSize() * screenPixelsPerMm(this);
    const QSize room = m_area->viewport()->size() - QSize(2 * PagePadding, 2 * PagePadding);
    // Example: at 96 DPI, 210 by 297 mm paper is about 794 × 1123 pixels. A 700 × 600 viewport
    // leaves 676 × 576, so fit gives int(100 × min(0.851, 0.513)) = 51, and width mode would give
    // 85.
    if (m_mode == ZoomMode::Fit)
        m_zoom =
            qMax(1, int(100 * qMin(room.width() / paper.width(), room.height() / paper.height())));
    else if (m_mode == ZoomMode::Width)
        m_zoom = qMax(1, int(100 * room.width() / paper.width()));
    // Fixed mode keeps m_zoom as it was set; every mode ends here.
    m_view->pixelsPerMm = screenPixelsPerMm(this) * m_zoom / 100.0;
    m_view->resizeToPage();
    m_view->update();
    showZoom();
    updateActions();
}

void TViewRel::setZoom(int percent)
{
    m_mode = ZoomMode::Fixed;
    m_zoom = percent;
    applyZoom();
}

void TViewRel::showZoom()
{
    m_panels.at(0)->setText(QString::number(m_zoom) + QLatin1Char('%'));
}

void TViewRel::ActionLessZoomExecute()
{
    // Pending events run first, so a pending resize that changes m_zoom in a fitted mode takes
    // effect before the step is taken from it.
    QCoreApplication::processEvents();
    // From fit at 35 % this stays at fit (recomputed); from 100 % it goes to 80 in fixed mode.
    if (m_zoom < MinZoom) {
        m_mode = ZoomMode::Fit;
        applyZoom();
    } else {
        setZoom(m_zoom - ZoomStep);
    }
}

void TViewRel::ActionMoreZoomExecute()
{
    QCoreApplication::processEvents();
    if (m_zoom > MaxZoom)
        return;
    setZoom(m_zoom + ZoomStep);
}

void TViewRel::ActionThumbnailsExecute()
{
    // Hides the whole side panel, search tab included. The arrow points left while the panel is
    // shown and right while it is hidden.
    m_side->setVisible(!m_side->isVisible());
    ActionThumbnails->setIcon(
        style()->standardIcon(m_side->isVisible() ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
}

void TViewRel::ActionGotoPageExecute()
{
    // Proposes the current page; the caption shows the range, for example ending in "de 1 até 12".
    QString text = QString::number(m_page);
    pageAsker(this,
              message(Message::PageRangeFrom) + QLatin1Char(' ') +
                  QString::number(m_report.pageCount()),
              message(Message::TypePageNumber), &text);
    // OK or Cancel, the box's text decides: digits only, or nothing happens.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return;
    bool ok = false;
    int page = text.toInt(&ok);
    if (!ok)
        return;
    // Digits only give values of zero or more. 0 and numbers past the end go to page 1; a number
    // too big for int fails toInt, and nothing happens.
    if (page == 0 || page > m_report.pageCount())
        page = 1;
    selectPage(page);
}

void TViewRel::ActionSearchTextExecute()
{
    m_results->clear();
    m_results->setEnabled(true);
    // Each page found gets an item carrying its number in UserRole for the click handler.
    const QVector<int> pages = m_report.pagesContaining(m_searchField->text());
    for (int page : pages) {
        auto *item = new QListWidgetItem(message(Message::PageWord) + QLatin1Char(' ') +
                                         QString::number(page));
        item->setData(Qt::UserRole, page);
        m_results->addItem(item);
    }
    // With no match, the list holds a single disabled "Sem resultados." line.
    if (pages.isEmpty()) {
        m_results->addItem(message(Message::NoResults));
        m_results->setEnabled(false);
    }
}

bool TViewRel::printTo(QPrinter *printer, int first, int last, int copies)
{
    // Full page with zero margins, so the positions in the document's layout fall on the paper as
    // designed.
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(m_report.pageSize, m_report.orientation, QMarginsF()));
    // When the printer makes copies itself (keeping the copy count chosen in the dialog), render
    // prints once; otherwise render is asked for the copies.
    return m_report.render(printer, first, last, printer->supportsMultipleCopies() ? 1 : copies);
}

void TViewRel::ActionPrintExecute()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report.title);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(m_report.pageSize, m_report.orientation, QMarginsF()));
    QPrintDialog dialog(&printer, this);
    // The dialog's range is limited to the document's pages and starts as all of them.
    dialog.setMinMax(1, m_report.pageCount());
    dialog.setFromTo(1, m_report.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int first = 1, last = m_report.pageCount();
    // Without an explicit range, every page is printed.
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    printTo(&printer, first, last, printer.copyCount());
}

void TViewRel::save(const QString &filter, const QString &extension)
{
    // Proposes "Sem título" with the command's extension in the user's documents folder.
    const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                             QLatin1Char('/') + message(Message::Untitled) + extension;
    QString name = saveFileAsker(this, message(Message::SaveAs), dialogFilter(filter), proposed);
    if (name.isEmpty())
        return;
    name = ReportExport::withExtension(name, extension);
    WaitCursor waiting;
    QString error;
    bool ok = false;
    // The extension picks the writer: the document's own format for .qrp, an export for the rest,
    // and text for anything not listed.
    if (extension == QLatin1String(".qrp"))
        ok = m_report.save(name, &error);
    else if (extension == QLatin1String(".pdf"))
        ok = ReportExport::toPdf(m_report, name, &error);
    else if (extension == QLatin1String(".xls"))
        ok = ReportExport::toXls(m_report, name, &error);
    else if (extension == QLatin1String(".html"))
        ok = ReportExport::toHtml(m_report, name, &error);
    else
        ok = ReportExport::toText(m_report, name, &error);
    // The cursor is restored before any message box appears.
    waiting.release();
    if (!ok)
        MessageBoxes::show(
            this, windowTitle(),
            tr("O ficheiro %1 não foi escrito: %2").arg(QDir::toNativeSeparators(name), error),
            MessageBoxes::Type::Error);
}

void TViewRel::ActionLoadReportExecute()
{
    const QString name = openFileAsker(this, tr("Abrir um relatório guardado"),
                                       tr("Relatórios guardados (*.qrp *.QRP)"));
    if (name.isEmpty())
        return;
    // Checked apart from loading, so a missing file gets its own message instead of a load error.
    if (!QFileInfo::exists(name)) {
        MessageBoxes::inform(this, windowTitle(), message(Message::FileMissing));
        return;
    }
    // Loaded into a separate document, so m_report stays as it was when loading fails.
    ReportDocument loaded;
    QString error;
    if (!ReportDocument::load(name, &loaded, &error)) {
        MessageBoxes::warn(this, windowTitle(),
                           tr("O relatório %1 não pode ser aberto: %2")
                               .arg(QDir::toNativeSeparators(name), error));
        return;
    }
    // Replaced in place: the view and delegate keep pointing to m_report, and reportChanged
    // rebuilds the rest.
    m_report = std::move(loaded);
    reportChanged();
}

// Moves the vertical bar by one single step, and at either end turns the page instead. Going up at
// the top shows the previous page from its bottom; going down at the bottom shows the next page
// from its top. On the first and last pages it stops at the end.
void TViewRel::scrollStep(bool down)
{
    QScrollBar *bar = m_area->verticalScrollBar();
    const int step = bar->singleStep();
    if (!down) {
        if (bar->value() - step <= bar->minimum()) {
            if (m_page > 1) {
                selectPage(m_page - 1);
                bar->setValue(bar->maximum());
            } else {
                bar->setValue(bar->minimum());
            }
        } else {
            bar->setValue(bar->value() - step);
        }
    } else {
        // Together the two tests mean the bar is already within one step of its maximum.
        if (bar->value() + step >= bar->maximum() && bar->value() >= bar->maximum() - step) {
            if (m_page < m_report.pageCount()) {
                selectPage(m_page + 1);
                bar->setValue(bar->minimum());
            }
        } else {
            bar->setValue(bar->value() + step);
        }
    }
}

void TViewRel::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_PageUp:
        // With Ctrl, the page keys jump to the first or last page; the plain steps are clamped by
        // selectPage.
        selectPage(ctrl ? 1 : m_page - 1);
        break;
    case Qt::Key_PageDown:
        selectPage(ctrl ? m_report.pageCount() : m_page + 1);
        break;
    case Qt::Key_Home:
        selectPage(1);
        break;
    case Qt::Key_End:
        selectPage(m_report.pageCount());
        break;
    case Qt::Key_Up:
        scrollStep(false);
        break;
    case Qt::Key_Down:
        scrollStep(true);
        break;
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool TViewRel::eventFilter(QObject *watched, QEvent *event)
{
    // Events of the thumbnail list skip everything below, so its keys and wheel scroll the list
    // itself.
    if (watched == m_thumbs->viewport())
        return QMainWindow::eventFilter(watched, event);
    // The fitted zooms follow the room the page view has.
    if (event->type() == QEvent::Resize && watched == m_area->viewport() &&
        m_mode != ZoomMode::Fixed && !m_zooming) {
        m_zooming = true;
        applyZoom();
        m_zooming = false;
    }
    // The page view passes its page keys and wheel to the window.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Handled by keyPressEvent and consumed, so the scroll area does not also scroll for
            // these keys.
            keyPressEvent(key);
            return true;
        default:
            break;
        }
    }
    if (event->type() == QEvent::Wheel && watched == m_area->viewport()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Ctrl+wheel is passed on unchanged.
        if (wheel->modifiers() & Qt::ControlModifier)
            return false;
        // Each wheel event moves one step whatever its size; a negative delta, turning toward the
        // user, scrolls down.
        const int delta = wheel->angleDelta().y();
        if (delta != 0)
            scrollStep(delta < 0);
        // Consumed even when delta is 0, as with horizontal wheels, so the scroll area never
        // scrolls the page by itself.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TViewRel::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Fitted zooms follow the window's size; eventFilter does the same for resizes of the
    // viewport.
    if (m_mode != ZoomMode::Fixed)
        applyZoom();
}
