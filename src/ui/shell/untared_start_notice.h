#pragma once

#include <QObject>

namespace corvane {

class NoticeController;
struct WindowContext;

// Warns over whatever page is open when a program starts while the load cell was not tared
// since connecting: the run goes ahead, its thrust measured from the zero the bench last took.
class UntaredStartNotice : public QObject {
    Q_OBJECT

public:
    UntaredStartNotice(WindowContext& context, NoticeController& notices,
                       QObject* parent = nullptr);

private:
    void followRun();

    WindowContext& m_context;
    NoticeController& m_notices;
    bool m_wasAnalyzing = false;
};

} // namespace corvane
