/*
 * Fills a fixed 699 by 630 area with a centred bold title and a line saying the window is not part
 * of this version. The stretches of 1 above and 2 below place the text above the middle.
 */
#include "PendingWindow.h"

#include "Accessibility.h"

#include <QLabel>
#include <QVBoxLayout>

PendingWindow::PendingWindow(const QString &title, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PendingWindow"));
    setFixedSize(699, 630);
    auto *column = new QVBoxLayout(this);
    auto *heading = new QLabel(title, this);
    QFont f = heading->font();
    f.setPixelSize(18);
    f.setBold(true);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignCenter);
    column->addStretch(1);
    column->addWidget(heading);
    auto *text = new QLabel(tr("Esta janela ainda não faz parte desta versão do programa."), this);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch(2);
    // Runs last, once every label exists.
    Accessibility::nameControls(this);
}
