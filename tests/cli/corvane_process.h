/*
 * Runs the command-line program as a child process in a temporary home and gathers what it prints.
 * A test calls start(), may call waitForLine() to act while the program runs, and then finish(),
 * after which output() and errors() are complete. The gathered text is kept across calls and is
 * not cleared by start().
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace corvane::testing {

// The real `corvane` executable (CORVANE_CLI_EXECUTABLE, given by the test's target), with a
// home of its own so that it reads and writes no settings of the machine's user.
class CorvaneProcess {
public:
    CorvaneProcess()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // LC_ALL would override the LANG set above, and LANGUAGE can redirect translations.
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.remove(QStringLiteral("LC_ALL"));
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral(CORVANE_CLI_EXECUTABLE));
    }

    ~CorvaneProcess()
    {
        // The process is gone before m_home, declared first and so destroyed last, deletes its
        // folder.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcess& process() { return m_process; }
    QString reports() const { return m_home.filePath(QStringLiteral("reports")); }

    void start(const QStringList& arguments)
    {
        m_process.setArguments(arguments);
        m_process.start();
    }

    // Reads stdout until a line matches, or the process ends.
    bool waitForLine(const QRegularExpression& pattern)
    {
        // The pattern is tried on everything gathered so far, so a line that has already been read
        // matches at once.
        while (!m_output.contains(pattern)) {
            if (!m_process.waitForReadyRead(60'000))
                return false;
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        }
        return true;
    }

    void finish()
    {
        // A failed QVERIFY returns from finish() only; the calling test runs on.
        QVERIFY(m_process.waitForFinished(120'000));
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        m_errors += QString::fromUtf8(m_process.readAllStandardError());
    }

    const QString& output() const { return m_output; }
    const QString& errors() const { return m_errors; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_output;
    QString m_errors;
};

} // namespace corvane::testing
