#pragma once

#include <QList>
#include <QToolBar>

// Toolbar1: 21 numbered picture buttons; 5, 9, 12, 16 and 20 are separators. Every button keeps
// its number whatever the user rearranges.
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 21;

    explicit Toolbar(QWidget *parent = nullptr);

    // Button 1 to 21, separators included.
    QAction *button(int number) const;
    // The button numbers from left to right, hidden buttons included.
    QList<int> order() const;
    void setOrder(const QList<int> &numbers);

signals:
    void ButtonClick(int number);

private:
    QAction *m_buttons[ButtonCount] = {};
};
