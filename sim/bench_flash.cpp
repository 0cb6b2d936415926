/*
 * Keeps the bench's profiles and selected name as versioned JSON at one path, and loads them back.
 * Reading is all or nothing: a file that is missing, too big, unreadable or malformed gives an
 * absent result, and the caller goes on without it. Writing builds the whole document in memory
 * before touching the disk. Neither direction reports failure to its caller except through the
 * log, and an empty path turns both into no-ops.
 */
#include "bench_flash.h"

#include "domain/json.h"
#include "platform/file_writer.h"

#include <exception>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace corvane {

namespace {

Q_LOGGING_CATEGORY(lcBenchFlash, "corvane.sim.flash")

constexpr int flashVersion = 1;
// Far beyond what the bench's slots fill; a bigger file is no flash of ours.
constexpr qint64 maxFlashBytes = 1024 * 1024;

} // namespace

std::optional<BenchFlash::Contents> BenchFlash::read() const
{
    if (m_path.isEmpty())
        return std::nullopt;
    QFile file(m_path);
    // A missing file is the normal first start, so it gives no warning, unlike the failures below.
    if (!file.exists())
        return std::nullopt;
    if (file.size() > maxFlashBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcBenchFlash).noquote()
            << QStringLiteral("VirtualBench: %1 could not be read; the bench starts with its "
                              "own profiles.")
                   .arg(QDir::toNativeSeparators(m_path));
        return std::nullopt;
    }
    try {
        const Json stored = Json::parse(file.readAll().toStdString());
        // A missing version reads as 0 and is refused like a wrong one; the throw shares the catch
        // below with parse errors.
        if (stored.value("version", 0) != flashVersion)
            throw std::runtime_error("another version");
        Contents contents;
        // An exception from one entry drops the whole list, so a partly read set never reaches the
        // caller.
        for (const Json& entry : stored.at("profiles"))
            contents.profiles.append(MotorProfile::fromJson(entry));
        // Without a usable name the profiles still count and the selection is empty.
        contents.activeName = jsonText(jsonMember(stored, "active")).value_or(QString());
        return contents;
    } catch (const std::exception& error) {
        qCWarning(lcBenchFlash).noquote()
            << QStringLiteral("VirtualBench: %1 holds no profiles this bench reads (%2); the "
                              "bench starts with its own profiles.")
                   .arg(QDir::toNativeSeparators(m_path), QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

void BenchFlash::write(const Contents& contents) const
{
    if (m_path.isEmpty())
        return;
    Json profiles = Json::array();
    for (const MotorProfile& profile : contents.profiles)
        profiles.push_back(profile.toJson());
    Json stored = Json::object();
    stored["version"] = flashVersion;
    stored["active"] = toStdString(contents.activeName);
    stored["profiles"] = std::move(profiles);
    const std::string text = stored.dump(2);
    const QString folder = QFileInfo(m_path).absolutePath();
    std::optional<QString> failure;
    // The file is written only once its folder exists; either failure ends in the one warning
    // below.
    if (!QDir().mkpath(folder))
        failure =
            QStringLiteral("the folder %1 could not be made").arg(QDir::toNativeSeparators(folder));
    else if (const auto written = FileWriter::standard().writeWhole(
                 m_path, QByteArrayView(text.data(), qsizetype(text.size()))))
        failure = written->describe();
    if (failure) {
        qCWarning(lcBenchFlash).noquote()
            << QStringLiteral("VirtualBench: the profiles could not be kept in %1: %2. They "
                              "last until the application ends.")
                   .arg(QDir::toNativeSeparators(m_path), *failure);
    }
}

} // namespace corvane
