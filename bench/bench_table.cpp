// Speed of the board's handlers: start-up's book, a deal, a house click, the print's composition.

#include "platform/lineprinter.h"
#include "table/frmfortune.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Takes the print-out's jobs and drops them, so only the composition is measured.
class NullPrinter : public LinePrinter {
public:
    bool isReady() override { return true; }

protected:
    bool printJob(const QList<Line> &, QString *) override { return true; }
};

frmFortune &board()
{
    static frmFortune *shared = [] {
        auto *b = new frmFortune;
        b->Form_Load();
        b->Timer1->stop();
        b->setPrinter(std::make_unique<NullPrinter>());
        b->cmdDeal_Click();
        return b;
    }();
    return *shared;
}

void LoadTheBook(benchmark::State &state)
{
    frmFortune &b = board();
    for (auto _ : state) {
        b.Fortune.fill(QString());
        b.Form_Load();
        benchmark::DoNotOptimize(b.Fortune[1024]);
    }
}
BENCHMARK(LoadTheBook)->Unit(benchmark::kMicrosecond);

// On a hidden board the animation's eight steps paint nothing: this is the refill, the shuffle
// and the 32 draws.
void Deal(benchmark::State &state)
{
    frmFortune &b = board();
    b.hide();
    for (auto _ : state)
        b.cmdDeal_Click();
}
BENCHMARK(Deal)->Unit(benchmark::kMicrosecond);

void DealWithItsAnimationShown(benchmark::State &state)
{
    frmFortune &b = board();
    b.show();
    for (auto _ : state)
        b.cmdDeal_Click();
}
BENCHMARK(DealWithItsAnimationShown)->Unit(benchmark::kMicrosecond);

void HouseClick(benchmark::State &state)
{
    frmFortune &b = board();
    for (auto _ : state)
        b.lblHouse_Click(17);
}
BENCHMARK(HouseClick)->Unit(benchmark::kMicrosecond);

void PrintComposition(benchmark::State &state)
{
    frmFortune &b = board();
    for (auto _ : state)
        b.cmdPrint_Click();
}
BENCHMARK(PrintComposition)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
