#pragma once

#include <QLabel>

// A label that tells when its caption changes, so that a data control can bind it like a box.
class BoundLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

public slots:
    // Hides QLabel::setText so that every caption change, from code or from a fill, is seen.
    void setText(const QString &text);

signals:
    void textChanged(const QString &text);
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
