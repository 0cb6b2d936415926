#pragma once

#include "cli/cli_app.h"
#include "cli/cli_environment.h"
#include "cli/command_line.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "sim/virtual_bench_config.h"
#include "support/faulty_file_writer.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvane::testing {

// The command line in-process, as `corvane --virtual-time` runs it: a manual clock, the
// simulated radio with one virtual bench (described by the test) and two other devices on
// the air, preferences in memory, and a reports folder of the test's own.
class CliOnVirtualBench final : public cli::CliEnvironment {
public:
    struct Result {
        int code = -1;
        QString out;
        QString err;
    };

    explicit CliOnVirtualBench(VirtualBenchConfig config = {}) : m_radio(m_clock)
    {
        m_bench = putVirtualBenchOnAir(m_radio, m_clock, std::move(config));
    }

    Clock& clock() override { return m_clock; }
    BleCentral& central() override { return m_radio; }
    Preferences& preferences() override { return m_preferences; }
    ManualClock* virtualClock() override { return &m_clock; }
    const FileWriter& reportWriter() override { return m_writer; }
    // How the reports of `run` reach the disk: switch its fault to fail them.
    FaultyFileWriter& writer() { return m_writer; }

    // The command puts the check mass on the bench itself, as it does with --virtual; without
    // this the test puts it on, as the operator of a real bench does.
    void lendMassHand() { m_lendsMassHand = true; }
    std::function<void(double grams)> massHand() override
    {
        if (!m_lendsMassHand)
            return {};
        return [this](double grams) { m_bench->setPlacedMass(grams); };
    }

    VirtualBenchPeripheral& bench() { return *m_bench; }
    SimRadio& radio() { return m_radio; }
    QString folder() const { return m_folder.path(); }
    QStringList files(const QString& pattern) const
    {
        return QDir(folder()).entryList({pattern}, QDir::Files, QDir::Name);
    }

    // Runs `corvane ARGUMENTS` (with `--reports <folder>` unless the arguments name one) in
    // English to its end. `during`, when given,
    // is called after every 100 ms of virtual time with the invocation, until it returns
    // false or the command ends.
    Result run(QStringList arguments,
               std::function<bool(cli::CliApp&, VirtualBenchPeripheral&)> during = {})
    {
        if (!arguments.contains(QStringLiteral("--reports")))
            arguments << QStringLiteral("--reports") << folder();
        Result result;
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        const auto parsed = cli::parseCommandLine(arguments);
        if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
            result.code = int(cli::ExitCode::badUsage);
            result.err = QStringLiteral("usage error: ") + error->word;
            return result;
        }
        cli::CliApp app(std::get<cli::CommandLine>(parsed), *this,
                        cli::CliOutput{S::english(), out, err, 0});
        std::optional<cli::ExitCode> code;
        QCoro::Task<void> task = keep(app.execute(), &code);
        while (!code) {
            m_clock.advance(100);
            if (during && !during(app, *m_bench))
                during = {};
        }
        out.flush();
        err.flush();
        result.code = int(*code);
        return result;
    }

private:
    static QCoro::Task<void> keep(QCoro::Task<cli::ExitCode> task,
                                  std::optional<cli::ExitCode>* code)
    {
        *code = co_await std::move(task);
    }

    ManualClock m_clock;
    SimRadio m_radio;
    std::shared_ptr<VirtualBenchPeripheral> m_bench;
    MemoryPreferences m_preferences;
    QTemporaryDir m_folder;
    FaultyFileWriter m_writer;
    bool m_lendsMassHand = false;
};

} // namespace corvane::testing
