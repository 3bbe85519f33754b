#pragma once

#include <QWidget>

// Stands in the display area for a working window that this build does not
// have yet, saying so plainly.
class PendingWindow : public QWidget
{
    Q_OBJECT
public:
    PendingWindow(const QString &title, QWidget *parent = nullptr);
};
