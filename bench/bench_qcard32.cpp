// Speed of the card faces: drawing a face from the cache, and rendering one anew.

#include "platform/qcard32/cardface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void DrawCachedFace(benchmark::State &state)
{
    CardFaceCache faces(1.0);
    QImage board(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&board);
    painter.drawPixmap(9, 25, faces.face(12)); // the first request renders it
    for (auto _ : state)
        painter.drawPixmap(9, 25, faces.face(12));
}
BENCHMARK(DrawCachedFace)->Unit(benchmark::kMicrosecond);

void RenderFace(benchmark::State &state)
{
    const auto card = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(renderCardFace(card, 1.0));
}
// An ace, a ten (the most pips) and a king (the court panel).
BENCHMARK(RenderFace)->Arg(27)->Arg(23)->Arg(13)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
