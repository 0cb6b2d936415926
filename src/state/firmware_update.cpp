/*
 * Passes each call on to the one uploader it owns and repeats that uploader's changed() as its
 * own, so no upload state is held twice.
 */
#include "firmware_update.h"

#include "device/ota_uploader.h"

namespace corvane {

FirmwareUpdate::FirmwareUpdate(CommandChannel& device, Clock& clock, QObject* parent)
    : QObject(parent), m_uploader(std::make_unique<OtaUploader>(device, clock))
{
    connect(m_uploader.get(), &OtaUploader::changed, this, &FirmwareUpdate::changed);
}

// Defined here because unique_ptr needs the complete OtaUploader to delete it, and the header only
// declares that type.
FirmwareUpdate::~FirmwareUpdate() = default;

QCoro::Task<bool> FirmwareUpdate::upload(QByteArray bytes, QString fileName)
{
    return m_uploader->upload(std::move(bytes), std::move(fileName));
}

void FirmwareUpdate::cancel()
{
    m_uploader->cancel();
}

void FirmwareUpdate::reset()
{
    m_uploader->reset();
}

OtaState FirmwareUpdate::state() const
{
    return m_uploader->state();
}

bool FirmwareUpdate::isBusy() const
{
    return m_uploader->isBusy();
}

} // namespace corvane
