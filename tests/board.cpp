#include "board.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

std::unique_ptr<frmFortune> loadedBoard()
{
    auto board = std::make_unique<frmFortune>();
    board->Form_Load();
    return board;
}

void answerNextDialog(std::function<void(QWidget *dialog)> answer)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

void readNextMessage(QString *text)
{
    answerNextDialog([text](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            *text = box->text();
        dialog->close();
    });
}

QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

FixedDraws::FixedDraws(std::vector<float> draws) : m_draws(std::move(draws))
{
    rnd::setGenerator(this);
}

FixedDraws::~FixedDraws()
{
    rnd::setGenerator(nullptr);
}

float FixedDraws::next()
{
    ++taken;
    return m_draws[m_next++ % m_draws.size()];
}
