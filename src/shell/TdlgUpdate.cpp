/*
 * Shows a modal progress window while UpdateCheck downloads the release described by its manifest,
 * and maps the result onto the dialog's own result. run() starts the download and enters the event
 * loop only when the download is actually under way. The progress signal drives the bar. The
 * downloaded signal stores the outcome and closes the dialog. reject() turns every way of closing
 * into a cancel while the download runs, so the dialog always ends through the downloaded signal.
 */
#include "TdlgUpdate.h"

#include "Accessibility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The label reads the manifest once, here. The check must hold the manifest of a newer version
// before the dialog is created.
TdlgUpdate::TdlgUpdate(UpdateCheck &check, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      m_check(check)
{
    setObjectName(QStringLiteral("TdlgUpdate"));
    setWindowTitle(caption);
    setModal(true);
    const UpdateManifest &m = check.manifest();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    m_label = new QLabel(tr("A transferir a versão %1, build %2 (%3):")
                             .arg(m.version)
                             .arg(m.build)
                             .arg(QLocale().formattedDataSize(m.size)),
                         this);
    m_label->setObjectName(QStringLiteral("LblDownload"));
    column->addWidget(m_label);
    auto *file = new QLabel(m.fileName(), this);
    file->setObjectName(QStringLiteral("LblFile"));
    column->addWidget(file);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressDownload"));
    // In percent, as the bar writes it and assistive technology reads it;
    // the sizes go in its description.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setAccessibleName(tr("Progresso da transferência"));
    m_bar->setMinimumWidth(360);
    column->addWidget(m_bar);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_cancel = new QPushButton(tr("&Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("BtnCancel"));
    row->addWidget(m_cancel);
    column->addLayout(row);

    connect(m_cancel, &QPushButton::clicked, this, &TdlgUpdate::reject);
    connect(&m_check, &UpdateCheck::progress, this, [this](qint64 received, qint64 total) {
        // Done in 64-bit arithmetic before the cast, so large files do not overflow: 3 MB of 12 MB
        // gives 25. An unknown or zero total leaves the bar at 0.
        m_bar->setValue(total > 0 ? int(received * 100 / total) : 0);
        m_bar->setAccessibleDescription(total > 0 ? tr("%1 de %2")
                                                        .arg(QLocale().formattedDataSize(received),
                                                             QLocale().formattedDataSize(total))
                                                  : QLocale().formattedDataSize(received));
    });
    connect(&m_check, &UpdateCheck::downloaded, this, [this](UpdateCheck::Outcome outcome) {
        m_outcome = outcome;
        // Cleared before done(), so a reject() arriving later does not try to cancel a download
        // that has already finished.
        m_running = false;
        done(outcome == UpdateCheck::Outcome::Downloaded ? Accepted : Rejected);
    });
    Accessibility::nameControls(this);
}

// Returns the outcome the downloaded signal stored, or the initial Cancelled if no signal came.
UpdateCheck::Outcome TdlgUpdate::run()
{
    // Set before download(), because download() can emit downloaded at once (for example when the
    // .part file cannot be created), and that handler clears the flag.
    m_running = true;
    m_check.download();
    // A download that could not even start has ended already.
    if (m_running && m_check.isBusy())
        exec();
    m_running = false;
    return m_outcome;
}

// Escape, the title-bar close button and Cancel all arrive here. While running, only the network
// request is aborted, and the dialog stays open until the downloaded signal closes it with the
// real outcome.
void TdlgUpdate::reject()
{
    // Closing the window cancels; the dialog ends when the download has.
    if (m_running)
        m_check.cancel();
    else
        QDialog::reject();
}
