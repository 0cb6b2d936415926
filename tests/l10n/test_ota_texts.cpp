/*
 * Checks the sentence shown for each kind of failed firmware upload. Each row builds a failure
 * through its factory function; the English text must equal the message the failure already
 * carries, and the Russian one must equal the text in the row.
 */
#include "l10n/ota_texts.h"

#include <QTest>

using namespace corvane;

class TestOtaTexts : public QObject {
    Q_OBJECT

private slots:
    void failureTexts_data();
    void failureTexts();
};

void TestOtaTexts::failureTexts_data()
{
    QTest::addColumn<OtaFailure>("failure");
    QTest::addColumn<QString>("russian");
    QTest::newRow("empty image") << OtaFailure::emptyImage() << "Файл прошивки пуст.";
    // The two narrow-link rows differ only in the noun after the number: 17 takes "байт", while
    // 22, ending in 2, takes "байта".
    QTest::newRow("narrow link, 17 bytes")
        << OtaFailure::linkTooNarrow(17)
        << "Эта связь передаёт всего 17 байт за кадр — слишком мало, чтобы передать прошивку. "
           "Переподключитесь, а на Android проверьте, что стенд не занят другим приложением.";
    QTest::newRow("narrow link, 22 bytes")
        << OtaFailure::linkTooNarrow(22)
        << "Эта связь передаёт всего 22 байта за кадр — слишком мало, чтобы передать прошивку. "
           "Переподключитесь, а на Android проверьте, что стенд не занят другим приложением.";
    QTest::newRow("stopped") << OtaFailure::stopped()
                             << "Остановлено до того, как образ был записан.";
    // The command name is inserted as it is, untranslated, followed by the seconds waited.
    QTest::newRow("command unanswered")
        << OtaFailure::commandUnanswered(QStringLiteral("ota_update_start"), 30)
        << "Стенд не ответил на ota_update_start за 30 с.";
    QTest::newRow("command refused")
        << OtaFailure::commandRefused(QStringLiteral("ota_update_finish"))
        << "Стенд отклонил ota_update_finish.";
    // The byte position comes first and the number of attempts second; swapping them would still
    // compile but tell the user something false.
    QTest::newRow("chunk unanswered")
        << OtaFailure::chunkUnanswered(4182, 3)
        << "Стенд перестал отвечать на байте 4182 образа после 3 попыток передать этот фрагмент.";
    QTest::newRow("chunk refused")
        << OtaFailure::chunkRefused(615) << "Стенд отклонил фрагмент со смещением 615.";
    // A reason sent by the bench has no catalogue entry and is shown unchanged, even in Russian.
    QTest::newRow("bench's own reason")
        << OtaFailure::reported(QStringLiteral("Flash write failed")) << "Flash write failed";
}

void TestOtaTexts::failureTexts()
{
    QFETCH(OtaFailure, failure);
    QFETCH(QString, russian);
    // The English catalogue says exactly what the uploader reports.
    QCOMPARE(otaFailureText(S::english(), failure), failure.message);
    QCOMPARE(otaFailureText(S::russian(), failure), russian);
}

QTEST_GUILESS_MAIN(TestOtaTexts)
#include "test_ota_texts.moc"
