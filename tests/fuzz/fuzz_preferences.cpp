// The stored preferences ("reportNaming", "languageCode", "profiles") are files the operator or
// another version may have edited: any stored text leaves the settings in a state they can use
// and store again.
#include "device/device_client.h"
#include "fuzz_support.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "state/bench_profiles.h"
#include "state/export_settings.h"
#include "state/locale_provider.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ensureApplication();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    MemoryPreferences preferences;
    preferences.setValue(QStringLiteral("reportNaming"), text);
    preferences.setValue(QStringLiteral("languageCode"), text);
    preferences.setValue(BenchProfiles::preferenceKey, text);

    ExportSettings exportSettings(preferences);
    const ReportNaming restored = exportSettings.naming();
    exportSettings.setPrefix(restored.prefix());
    ExportSettings reread(preferences);
    if (!(reread.naming() == exportSettings.naming()))
        fuzzing::brokenInvariant("a restored report naming does not survive being stored again");

    // The same text as a test name and as a prefix must never name a file outside the folder.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'765'000'000'000, Qt::UTC);
    for (const QString& name :
         {ReportNaming().nameFor(start, AnalyzeMode::sweep, text),
          ReportNaming().withPrefix(text).nameFor(start, AnalyzeMode::kv, {})}) {
        if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
            name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            fuzzing::brokenInvariant("a report base name can leave the reports folder");
        for (const QChar c : name) {
            if (c.unicode() < 0x20)
                fuzzing::brokenInvariant("a report base name holds a control character");
        }
    }

    LocaleProvider locale(preferences);
    if (locale.locale() && !LocaleProvider::supportedLocales().contains(*locale.locale()))
        fuzzing::brokenInvariant("a stored language the catalogue does not speak was taken");
    (void)locale.resolve(QLocale::system());

    // The cached profile list: what it restores, cached again, restores the same.
    ManualClock clock;
    SimRadio radio{clock};
    DeviceClient device(radio, clock);
    BenchProfiles cached(device, preferences, [] {});
    cached.restoreCached();
    cached.takeList(cached.profiles());
    BenchProfiles again(device, preferences, [] {});
    again.restoreCached();
    if (again.profiles().size() != cached.profiles().size())
        fuzzing::brokenInvariant("a restored profile list changes when it is cached again");
    for (qsizetype i = 0; i < cached.profiles().size(); ++i) {
        if (!again.profiles()[i].sameAs(cached.profiles()[i]))
            fuzzing::brokenInvariant("a restored profile changes when it is cached again");
    }
    return 0;
}
