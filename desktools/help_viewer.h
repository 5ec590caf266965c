#pragma once

#include "ui_helpviewer.h"

#include <QWidget>

// The program's help viewer: a window of its own over the main window that shows a help file
// from its contents and reports by itself a file it cannot read.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *owner);

    // Reads the file afresh, shows the window and turns to the contents.
    void showContents(const QString &helpFile);

private:
    Ui::HelpViewer ui;
};
