#pragma once

#include <optional>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace corvane::testing {

// A poppler tool's output, or an empty optional when the tool is not installed. A failing
// tool gives its error text, which no test takes for a good answer.
inline std::optional<QString> popplerOutput(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2")
            .arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the document (or of one page) with every run of blanks made one space.
inline QString flatText(const QString& text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The lines that hold any text.
inline QStringList linesOf(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

// The page count pdfinfo reports, or -1 when it reports none.
inline int pageCount(const QString& info)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// One row of pdffonts' table.
struct PdfFontRow {
    QString name;
    bool embedded = false;
};

// The rows of pdffonts' table, or none when a row does not read as one.
inline std::optional<std::vector<PdfFontRow>> fontRows(const QString& fonts)
{
    std::vector<PdfFontRow> rows;
    for (const QString& line : fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // name type encoding emb sub uni object ID: "emb" is the fifth from the end.
        if (columns.size() < 7)
            return std::nullopt;
        rows.push_back({columns.first(), columns.at(columns.size() - 5) == QLatin1String("yes")});
    }
    return rows;
}

} // namespace corvane::testing

// Runs a poppler tool into `variable`; skips the test when poppler-utils is not installed.
#define POPPLER(variable, tool, ...)                                                               \
    const std::optional<QString> variable##Output =                                                \
        corvane::testing::popplerOutput(tool, {__VA_ARGS__});                                      \
    if (!variable##Output)                                                                         \
        QSKIP("poppler-utils is not installed");                                                   \
    const QString& variable = *variable##Output
