#pragma once

#include "UpdateCheck.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The download of a newer version: what is fetched, a progress bar and a
// button to cancel. It closes by itself when the download ends, with the
// outcome in outcome().
class TdlgUpdate : public QDialog
{
    Q_OBJECT
public:
    TdlgUpdate(UpdateCheck &check, const QString &caption, QWidget *parent = nullptr);

    // Starts the download and returns when it has ended.
    UpdateCheck::Outcome run();
    UpdateCheck::Outcome outcome() const { return m_outcome; }

    QProgressBar *progressBar() const { return m_bar; }
    QPushButton *cancelButton() const { return m_cancel; }

    void reject() override;

private:
    UpdateCheck &m_check;
    UpdateCheck::Outcome m_outcome = UpdateCheck::Outcome::Cancelled;
    bool m_running = false;
    QLabel *m_label;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
};
