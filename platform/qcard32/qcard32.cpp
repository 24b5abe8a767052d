// The card library's five routines, found by their C names when the program loads it.

#include "cardface.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

#include <cstdint>

#define QCARD32_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr char CardObjectName[] = "qcard32Card";

qreal devicePixelRatioOf(const QWidget *window)
{
    if (window)
        return window->devicePixelRatioF();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// The faces, rendered for the ratio of the window last drawn into.
struct DrawingState {
    QPointer<QWidget> lastWindow;
    CardFaceCache faces{devicePixelRatioOf(nullptr)};
};

DrawingState &drawingState()
{
    static DrawingState state;
    return state;
}

QWidget *windowOf(int32_t hwnd)
{
    return QWidget::find(WId(quint32(hwnd)));
}

// A main window draws below its menu bar, in its central widget.
QWidget *clientAreaOf(QWidget *window)
{
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
        return mainWindow->centralWidget();
    return window;
}

// The one card widget at a place of the client area, made the first time a card lands there.
QLabel *cardWidgetAt(QWidget *client, QPoint place)
{
    const auto cards =
        client->findChildren<QLabel *>(QLatin1String(CardObjectName), Qt::FindDirectChildrenOnly);
    for (QLabel *card : cards) {
        if (card->pos() == place)
            return card;
    }
    auto *card = new QLabel(client);
    card->setObjectName(QLatin1String(CardObjectName));
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    card->setFocusPolicy(Qt::NoFocus);
    card->setGeometry(QRect(place, CardSize));
    return card;
}

} // namespace

QCARD32_EXPORT int32_t InitializeDeck(int32_t hwnd)
{
    return windowOf(hwnd) ? 1 : 0;
}

// Resets the device pixel ratio the faces are rendered at; cards already drawn stay.
QCARD32_EXPORT int32_t SetDefaultValues()
{
    DrawingState &state = drawingState();
    state.faces.setDevicePixelRatio(devicePixelRatioOf(state.lastWindow));
    return 0;
}

QCARD32_EXPORT int32_t DealCard(int32_t hwnd, int32_t card, int32_t x, int32_t y)
{
    QWidget *window = windowOf(hwnd);
    QWidget *client = clientAreaOf(window);
    if (!isCard(card) || !client)
        return 0;
    DrawingState &state = drawingState();
    state.lastWindow = window;
    QLabel *shown = cardWidgetAt(client, QPoint(x, y));
    shown->setPixmap(state.faces.face(card));
    shown->setProperty("card", card);
    shown->raise();
    shown->show();
    return 0;
}

QCARD32_EXPORT int32_t GetCardValue(int32_t card)
{
    return cardValue(card);
}

QCARD32_EXPORT int32_t GetCardSuit(int32_t card)
{
    return cardSuit(card);
}
