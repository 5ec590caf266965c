#pragma once

#include <QList>
#include <QToolBar>

// Toolbar1: 21 numbered picture buttons, five of them separators. Every button keeps its number
// whatever the user rearranges.
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    enum Button {
        NewCaseButton = 1,
        SaveButton,
        DeleteButton,
        PrintButton,
        FileSeparator,
        CutButton,
        CopyButton,
        PasteButton,
        EditSeparator,
        PreviousPageButton,
        NextPageButton,
        PageSeparator,
        PreviousRecordButton,
        SearchButton,
        NextRecordButton,
        RecordSeparator,
        AddinsButton,
        BookmarksButton,
        PasswordButton,
        ToolSeparator,
        HelpButton,
    };
    static constexpr int ButtonCount = HelpButton;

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
