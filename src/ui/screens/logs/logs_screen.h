#pragma once

#include "domain/log_entry.h"

#include <array>

#include <QWidget>

class QLineEdit;
class QListView;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace corvane {

class EmptyState;
class FileDialogs;
class LogFilterModel;
class LogModel;
struct WindowContext;

// The session log tab: the lines the level chips and the search field let through, newest at
// the bottom and followed as they come unless the operator has scrolled up to read. A click
// copies a line's message and selects it, and the selected line reads in full, wrapped, under
// the list; the shown lines can be saved to a text file.
class LogsScreen : public QWidget {
    Q_OBJECT

public:
    explicit LogsScreen(WindowContext& context, QWidget* parent = nullptr);

    // Where the export asks for its file; the desktop's dialog unless replaced.
    void setFileDialogs(FileDialogs& dialogs) { m_dialogs = &dialogs; }

    bool autoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool on);

    QLineEdit* searchField() const { return m_search; }
    QToolButton* autoScrollButton() const { return m_autoScrollButton; }
    QToolButton* exportButton() const { return m_export; }
    QToolButton* clearButton() const { return m_clear; }
    QPushButton* chip(LogLevel level) const { return m_chips[size_t(level)]; }
    QListView* list() const { return m_list; }
    // The selected line in full, wrapped; hidden while no line is selected.
    QPlainTextEdit* selectedLine() const { return m_selectedLine; }
    // The empty state on show, or none while lines are shown.
    EmptyState* emptyState() const;
    const LogFilterModel& lines() const { return *m_filtered; }

    // Writes the shown lines to a file the operator picks; the outcome becomes a notice.
    void exportLines();

private:
    void retranslate();
    void refresh();
    void followNewLines();
    void onScrollAction();
    void copyLine(const QModelIndex& index);
    void showSelectedLine();
    void clearLog();

    WindowContext& m_context;
    FileDialogs* m_dialogs;
    LogModel* m_log;
    LogFilterModel* m_filtered;
    QLineEdit* m_search;
    QToolButton* m_autoScrollButton;
    QToolButton* m_export;
    QToolButton* m_clear;
    std::array<QPushButton*, 5> m_chips{};
    QStackedWidget* m_body;
    QListView* m_list;
    EmptyState* m_nothingLogged;
    EmptyState* m_nothingMatches;
    QPlainTextEdit* m_selectedLine;
    bool m_autoScroll = true;
    bool m_scrollPending = false;
};

} // namespace corvane
