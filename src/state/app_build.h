#pragma once

#include <QString>

namespace corvane {

// What the build stamped into the program: the project version and a build number (the
// short commit it was built from, "unknown" when built outside a git work tree).
struct BuildStamp {
    QString version;
    QString buildNumber;

    static BuildStamp compiledIn();
};

// The application's version label for the About card, one for the whole process.
class AppBuild {
public:
    // "0.1.0 (1a2b3c4)", or the version alone without a build number. A stamp without a
    // version leaves the label empty.
    static void load(const BuildStamp& stamp = BuildStamp::compiledIn());
    // The label `stamp` gives, as load() makes it, for a process that loads none.
    static QString labelOf(const BuildStamp& stamp);
    // Empty until loaded.
    static const QString& versionLabel();

private:
    static QString s_label;
};

} // namespace corvane
