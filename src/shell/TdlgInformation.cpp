/*
 * Shows the game's logo above the INFO document, both in the language given at construction. The
 * constructor lays out the two widgets and then calls FormShow to fill them.
 */
#include "TdlgInformation.h"

#include "Accessibility.h"
#include "Documents.h"
#include "LanguageDispatcher.h"
#include "Pictures.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

TdlgInformation::TdlgInformation(int language, QWidget *parent)
    : QWidget(parent), m_language(language), m_logo(new QLabel(this)),
      m_text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("TdlgInformation"));
    setFixedSize(699, 630);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    m_logo->setFixedHeight(85);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setObjectName(QStringLiteral("InformationLogo"));
    column->addWidget(m_logo);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setReadOnly(true);
    m_text->setOpenExternalLinks(true);
    m_text->setObjectName(QStringLiteral("InformationText"));
    m_text->setAccessibleName(QStringLiteral("EuroMilhões"));
    column->addWidget(m_text, 1);
    FormShow();
    Accessibility::nameControls(this);
}

void TdlgInformation::FormShow()
{
    // For a language that LanguageDispatcher rejects, the logo and the text stay empty.
    if (!LanguageDispatcher::isValid(m_language))
        return;
    const qreal ratio = devicePixelRatioF();
    // The logo is requested at 190 by 85 times the device pixel ratio and tagged with that ratio,
    // so it shows sharp in the 85-pixel-high label. Its tooltip names the logo in the same
    // language.
    QPixmap logo = Pictures::logo(m_language, (QSizeF(190, 85) * ratio).toSize());
    logo.setDevicePixelRatio(ratio);
    m_logo->setPixmap(logo);
    m_logo->setToolTip(Pictures::logoName(m_language));
    m_text->setHtml(Documents::load(QStringLiteral("INFO"), m_language));
}
