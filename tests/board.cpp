/*
 * Gives the tests their tools: a board loaded inside the test process, a poller that answers modal
 * dialogs, fixed random draws, and helpers that run the real program and look at its window. For
 * the real program, startProgram comes first, programWindow then waits for the window, and the id
 * it returns goes to insideOf.
 */
#include "board.h"

#include "book/houses.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

std::unique_ptr<frmFortune> loadedBoard()
{
    auto board = std::make_unique<frmFortune>();
    board->Form_Load();
    return board;
}

DialogAnswer::DialogAnswer(Answer answer) : m_answer(std::move(answer))
{
    // A modal dialog holds up the code that opened it but runs its own event loop, where this
    // timer still fires. The object must therefore exist before the dialog opens.
    m_poll.setInterval(10);
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Stopped before the answer runs, so that events processed there can't answer a second
        // time.
        m_poll.stop();
        m_answered = true;
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            m_messageText = box->text();
        if (m_answer)
            m_answer(dialog);
        // The dialog is used again here, so an answer may close it but must not delete it.
        if (dialog->isVisible())
            dialog->close();
    });
    m_poll.start();
}

ExpectedReading expectedReading(int32_t card, int16_t house)
{
    // Card 14 gives value 13 % 13 + 1 = 1 and suit 13 / 13 + 1 = 2.
    const int32_t value = (card - 1) % 13 + 1;
    const auto suit = book::Suit((card - 1) / 13 + 1);
    int16_t number = -1;
    for (size_t b = 0; b < book::BlockOrder.size(); ++b) {
        // Each block holds 32 fortunes, one per house: block 2 and house 5 give 64 + 1 + 5 = 70.
        // The number stays -1 if no block has this card.
        if (book::BlockOrder[b].value == value && book::BlockOrder[b].suit == suit)
            number = int16_t(32 * b + 1 + size_t(house));
    }
    return {QStringLiteral("You have the %1 of %2 in the House of %3. ")
                .arg(*book::valueNameOf(value), book::SuitNames[size_t(suit - 1)],
                     book::HouseNames[size_t(house)]),
            number};
}

QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QRect insideOf(const QString &window)
{
    const QString info = outputOf(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto value = [&](const char *label) {
        // A label that isn't found captures nothing and counts as 0, so a failed xwininfo gives an
        // empty rectangle.
        return QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

void startProgram(QProcess &program)
{
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QString::fromLocal8Bit(qgetenv("AMBROSETTE_PROGRAM")), {});
}

QString programWindow()
{
    QString window;
    for (int tries = 0; tries < 100 && window.isEmpty(); ++tries) {
        QTest::qWait(100);
        window = outputOf(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), QStringLiteral("^Ambrosette$")})
                     .trimmed();
    }
    return window;
}

FixedDraws::FixedDraws(std::vector<float> draws) : m_draws(std::move(draws))
{
    rnd::setGenerator(this);
}

FixedDraws::~FixedDraws()
{
    // Null brings back the built-in generator, whichever one is set, so two of these must not
    // overlap.
    rnd::setGenerator(nullptr);
}

float FixedDraws::next()
{
    ++taken;
    // After the last draw the list begins again; it must not be empty, or the remainder would
    // divide by zero.
    return m_draws[m_next++ % m_draws.size()];
}
