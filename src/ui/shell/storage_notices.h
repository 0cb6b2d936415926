#pragma once

#include "state/report_save.h"

#include <optional>

#include <QObject>
#include <QString>

namespace corvane {

class NoticeController;
struct WindowContext;

// Tells the operator at once, over whatever page is open, when the recording run's samples
// stop reaching the disk and when they reach it again, and when an ended run's report could
// not be saved: each a notice with the real cause and where the samples are.
class StorageNotices : public QObject {
    Q_OBJECT

public:
    StorageNotices(WindowContext& context, NoticeController& notices, QObject* parent = nullptr);

private:
    void followRecordingFault();
    void onRunSaved(const ReportSave& save);

    WindowContext& m_context;
    NoticeController& m_notices;
    std::optional<QString> m_shownFault;
};

} // namespace corvane
