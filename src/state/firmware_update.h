#pragma once

#include "domain/ota_state.h"

#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

class Clock;
class CommandChannel;
class OtaUploader;

// The bench's firmware update as the window drives it: write an image, stop it, start over,
// and watch how it goes. It owns the uploader and shows no more of it, so a screen needs
// nothing of the session beneath. Emits changed() on every stage change and on progress.
class FirmwareUpdate : public QObject {
    Q_OBJECT

public:
    // The channel must outlive the update.
    FirmwareUpdate(CommandChannel& device, Clock& clock, QObject* parent = nullptr);
    ~FirmwareUpdate() override;

    // True when the image was written and finished, false otherwise, also when another
    // upload is busy (which is then left alone). Never throws.
    QCoro::Task<bool> upload(QByteArray bytes, QString fileName);
    // Stops a busy upload at once.
    void cancel();
    // Back to idle from done or failed; does nothing while busy.
    void reset();

    OtaState state() const;
    bool isBusy() const;

signals:
    void changed();

private:
    std::unique_ptr<OtaUploader> m_uploader;
};

} // namespace corvane
