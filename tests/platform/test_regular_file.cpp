/*
 * Checks that RegularFile opens ordinary files, also through a link, and refuses folders, pipes,
 * devices and sockets by naming their kind. Each row builds its own path in a temporary folder,
 * except for the device, then asks for the kind and tries to open the file. A pipe must be
 * recognized without being opened, which a probe on the pipe watches.
 */
#include "platform/regular_file.h"
#include "support/fifo_probe.h"

#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::FifoProbe;

Q_DECLARE_METATYPE(std::optional<corvane::FileKind>)

namespace {

const QByteArray content = QByteArrayLiteral("{\"mode\":\"kv\"}");

// A listening socket's file, closed when it goes.
class SocketFile {
public:
    // Binding creates the socket's file at the path. If any step fails, isReady stays false and
    // the test stops there. Closing the descriptor doesn't remove the file; that is left to the
    // temporary folder.
    explicit SocketFile(const QString& path) : m_descriptor(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // Zeroed first, so the name copied in below ends with a zero byte.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The name must be shorter than the field, to leave room for that zero byte. On Linux the
        // field has 108 bytes, so a name of 107 fits and one of 108 is turned down.
        if (m_descriptor < 0 || size_t(name.size()) >= sizeof(address.sun_path))
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        m_ready =
            ::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~SocketFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor a second time.
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;
    bool isReady() const { return m_ready; }

private:
    int m_descriptor;
    bool m_ready = false;
};

} // namespace

class TestRegularFile : public QObject {
    Q_OBJECT

private slots:
    void opensOnlyRegularFiles_data();
    void opensOnlyRegularFiles();
};

// A row has one of three outcomes. Both columns empty means the file opens, a kind means it is
// refused with no error text, and an error without a kind means that opening it failed in the
// system.
void TestRegularFile::opensOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<std::optional<FileKind>>("refusedAs");
    QTest::addColumn<QString>("error");

    QTest::newRow("regular file") << "file" << std::optional<FileKind>() << QString();
    QTest::newRow("link to a regular file")
        << "link to file" << std::optional<FileKind>() << QString();
    QTest::newRow("missing file") << "missing" << std::optional<FileKind>()
                                  << "No such file or directory";
    QTest::newRow("folder") << "folder" << std::optional(FileKind::folder) << QString();
    QTest::newRow("named pipe") << "pipe" << std::optional(FileKind::pipe) << QString();
    QTest::newRow("link to a named pipe")
        << "link to pipe" << std::optional(FileKind::pipe) << QString();
    QTest::newRow("device") << "device" << std::optional(FileKind::device) << QString();
    QTest::newRow("socket") << "socket" << std::optional(FileKind::socket) << QString();
}

void TestRegularFile::opensOnlyRegularFiles()
{
    QFETCH(QString, what);
    QFETCH(std::optional<FileKind>, refusedAs);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("report.json"));
    {
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(content), content.size());
    }
    const QString pipePath = dir.filePath(QStringLiteral("pipe.json"));
    // Created for the plain pipe and for the link to it, as both names contain "pipe".
    const std::unique_ptr<FifoProbe> pipe =
        what.contains(u"pipe") ? std::make_unique<FifoProbe>(pipePath) : nullptr;
    QVERIFY(!pipe || pipe->isReady());
    const std::unique_ptr<SocketFile> socket =
        what == u"socket" ? std::make_unique<SocketFile>(dir.filePath(QStringLiteral("s")))
                          : nullptr;
    QVERIFY(!socket || socket->isReady());

    QString path;
    if (what == u"file")
        path = file;
    else if (what == u"missing")
        path = dir.filePath(QStringLiteral("gone.json"));
    else if (what == u"folder")
        path = dir.path();
    else if (what == u"pipe")
        path = pipePath;
    else if (what == u"device")
        path = QStringLiteral("/dev/null");
    else if (what == u"socket")
        path = dir.filePath(QStringLiteral("s"));
    else {
        // The two link rows end up here; they differ in what the link points to.
        path = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(what == u"link to pipe" ? pipePath : file, path));
    }

    // A missing file has no kind in its row and so must count as regular here. Its failure shows
    // later, as the error from opening it.
    QCOMPARE(RegularFile::kindOf(path), refusedAs.value_or(FileKind::regular));
    QFile opened(path);
    const RegularFile::Opening opening = RegularFile::openForReading(opened);
    QCOMPARE(opening.notRegular, refusedAs);
    QCOMPARE(opening.error, error);
    QCOMPARE(opened.isOpen(), !refusedAs && error.isEmpty());
    if (opened.isOpen()) {
        // Read, and mapped as the reports folder reads its files.
        QCOMPARE(opened.size(), content.size());
        // Mapping doesn't move the read position, so readAll below still returns the content from
        // the start.
        const uchar* mapped = opened.map(0, opened.size());
        QVERIFY(mapped);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(mapped), content.size()), content);
        QCOMPARE(opened.readAll(), content);
    }
    // Opening a pipe to read can block until someone writes to it, so even a brief open would be
    // wrong.
    if (pipe)
        QVERIFY2(!pipe->wasOpened(), "the pipe was opened");
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "test_regular_file.moc"
