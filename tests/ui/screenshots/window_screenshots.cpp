// Renders the window in every state that matters, at three widths and in both languages, into
// a folder with an index page, so a person can look at all of it at once:
//   corvane-screenshots OUTPUT_FOLDER
// The application runs on the virtual bench in a manual clock's time, offscreen.

#include "l10n/control_texts.h"
#include "protocol/analizer_status.h"
#include "state/app_on_virtual_bench.h"
#include "state/locale_provider.h"
#include "ui/controls/notice_messenger.h"
#include "ui/screens/diagnostics/diagnostics_screen.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/tab_lock.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_style.h"

#include <functional>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

struct Width {
    int width;
    int height;
};
constexpr Width widths[] = {{400, 820}, {800, 720}, {1280, 800}};

// One state of the window: how to bring it about, and the tab on show.
struct Scene {
    QString name;
    QString caption;
    std::function<void(AppOnVirtualBench&, CorvaneApp&)> setUp;
    VirtualBenchConfig bench = {};
};

void go(CorvaneApp& window, AppTab tab)
{
    window.context().navigator.go(tab);
}

// The cards' slide and fade run on the toolkit's animation clock, in real time.
void waitForAnimations()
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QList<Scene> scenes()
{
    QList<Scene> list;
    list.append({QStringLiteral("disconnected"), QStringLiteral("Start: no bench connected"),
                 [](AppOnVirtualBench&, CorvaneApp&) {}});
    for (const AppTab tab : allAppTabs)
        list.append(
            {QStringLiteral("connected-tab%1").arg(tabIndex(tab) + 1),
             QStringLiteral("Connected to the virtual bench, tab %1").arg(tabIndex(tab) + 1),
             [tab](AppOnVirtualBench& app, CorvaneApp& window) {
                 app.connect();
                 go(window, tab);
             }});
    list.append({QStringLiteral("armed"), QStringLiteral("Motor armed, on the reports tab"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     go(window, AppTab::results);
                 }});
    list.append({QStringLiteral("program-running"),
                 QStringLiteral("A sweep running: the other tabs locked"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     app.arm();
                     app.state().setMode(AnalyzeMode::sweep);
                     app.state().startCurrentProcedure();
                     app.run(3'000);
                     go(window, AppTab::automatic);
                 }});
    list.append({QStringLiteral("passthrough"),
                 QStringLiteral("ESC passthrough on: every tab but the connection tab locked"),
                 [](AppOnVirtualBench& app, CorvaneApp&) {
                     app.connect();
                     TaskProbe<void> bridging(app.state().startEscPassthrough());
                     app.run(300);
                 }});
    list.append({QStringLiteral("notices"), QStringLiteral("Three notices over the logs tab"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     go(window, AppTab::logs);
                     // Texts of the window's own, so each language shows its length.
                     const S& s = window.context().language.s();
                     NoticeController& notices = window.shell().messenger().controller();
                     notices.post(completedMarkTooltip(s), NoteTone::success);
                     notices.post(tabShutReason(s, TabShut::working), NoteTone::warning);
                     notices.post(tabShutReason(s, TabShut::passthrough), NoteTone::danger);
                     app.run(400);
                     waitForAnimations();
                 }});
    list.append({QStringLiteral("diagnostics"), QStringLiteral("Diagnostics of a healthy bench"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     DiagnosticsScreen::open(window.context());
                 }});
    VirtualBenchConfig loadCellFailed;
    loadCellFailed.faults.startupSensorErrors = AnalizerStatus::Hx711Error;
    list.append({QStringLiteral("diagnostics-startup-failure"),
                 QStringLiteral("Diagnostics: the load cell failed at start-up"),
                 [](AppOnVirtualBench& app, CorvaneApp& window) {
                     app.connect();
                     DiagnosticsScreen::open(window.context());
                 },
                 loadCellFailed});
    return list;
}

QString fileName(const Scene& scene, const QString& language, int width)
{
    return QStringLiteral("%1-%2-%3.png").arg(scene.name, language).arg(width);
}

void render(const Scene& scene, const QString& language, const Width& size, const QString& folder)
{
    AppOnVirtualBench app(scene.bench);
    app.composition().localeProvider().setLocale(QLocale(language));
    CorvaneApp window(app.composition(), app.preferences(), app.clock);
    window.resize(size.width, size.height);
    window.show();
    scene.setUp(app, window);
    // Lets layouts settle and animations reach their end.
    app.run(1'000);
    QCoreApplication::processEvents();
    window.grab().save(QDir(folder).filePath(fileName(scene, language, size.width)));
}

void writeIndex(const QList<Scene>& list, const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("index.html")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out << "<!doctype html><meta charset=utf-8><title>Window screenshots</title>"
           "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
           "img{border:1px solid #555;margin:4px;vertical-align:top}</style>\n";
    for (const Scene& scene : list) {
        out << "<h2>" << scene.caption.toHtmlEscaped() << "</h2>\n";
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("ru")}) {
            out << "<div>";
            for (const Width& size : widths) {
                const QString name = fileName(scene, language, size.width);
                out << "<a href=\"" << name << "\"><img src=\"" << name << "\" width=\""
                    << size.width / 2 << "\"></a>";
            }
            out << "</div>\n";
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ThemeStyle::apply(application);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: corvane-screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    const QString folder = arguments.at(1);
    QDir().mkpath(folder);
    const QList<Scene> list = scenes();
    for (const Scene& scene : list)
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("ru")})
            for (const Width& size : widths)
                render(scene, language, size, folder);
    writeIndex(list, folder);
    QTextStream(stdout) << QDir(folder).filePath(QStringLiteral("index.html")) << '\n';
    return 0;
}
