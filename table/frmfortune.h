#pragma once
// The program's one window: the board on which the fortune is told, and all the state its
// handlers share for the whole run.

#include <QMainWindow>
#include <QVariant>

#include <array>
#include <cstdint>
#include <memory>

class CardFrame;
class HouseLabel;
class LinePrinter;
class Picture;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class TextBox;

using PositionStrings = std::array<QString, 33>; // by deck position 1 to 32
using PositionNumbers = std::array<int32_t, 33>; // by deck position 1 to 32
using FortuneTexts = std::array<QString, 1025>;  // by fortune number 1 to 1024

class frmFortune : public QMainWindow {
    Q_OBJECT
public:
    explicit frmFortune(QWidget *parent = nullptr);
    ~frmFortune() override;

    // The window's operations, in the order of its method list.
    void frmFortune_Load2();
    void frmFortune_FaceDiamonds(int16_t Index, const int16_t &i, int16_t &j,
                                 PositionStrings &House, const FortuneTexts &Fortune);
    void frmFortune_FaceHearts(int16_t Index, const int16_t &i, int16_t &j, PositionStrings &House,
                               const FortuneTexts &Fortune);
    void frmFortune_FaceSpades(int16_t Index, const int16_t &i, int16_t &j, PositionStrings &House,
                               const FortuneTexts &Fortune);
    void frmFortune_FaceClubs(int16_t Index, const int16_t &i, int16_t &j, PositionStrings &House,
                              const FortuneTexts &Fortune);
    void frmFortune_Load3();
    void cmdDeal_Click();
    void cmdEnterName_Click();
    void cmdExit_Click();
    void cmdPrint_Click();
    void Form_Load();
    void lblHouse_Click(int16_t Index);
    void mnuAbout_Click();
    void Timer1_Timer();

    // The card naming step for the deck position that `i` holds.
    void frmFortune_NameCard(int16_t Index);

    // The handle the card library is given.
    int32_t hWnd();

    // Replaces the printer the print-out goes to (the system's default printer).
    void setPrinter(std::unique_ptr<LinePrinter> printer);

    // Controls, named as on the board.
    QPushButton *cmdEnterName = nullptr;
    QPushButton *cmdDeal = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdPrint = nullptr;
    TextBox *Text1 = nullptr;
    QLabel *lblHouses = nullptr;
    std::array<HouseLabel *, 32> lblHouse{};
    std::array<CardFrame *, 32> shpHouse{}; // every house but 2
    std::array<CardFrame *, 3> Shape1{};    // only Shape1[2], the frame of house 2
    Picture *Image1 = nullptr;
    std::array<Picture *, 3> imgCrystal{};
    QTimer *Timer1 = nullptr;
    QAction *mnuAbout = nullptr;

    // State shared by the handlers, in declaration order.
    int16_t i = 0;
    int16_t j = 0;
    int16_t k = 0;
    int32_t Temp = 0;
    int32_t InitResult = 0;
    int16_t HouseIndex = 0;
    QVariant Counter; // empty counts as 0
    int16_t CrystalIndex = 0;
    PositionStrings House;
    PositionStrings ValueName;
    PositionStrings SuitName;
    FortuneTexts Fortune;
    PositionStrings PrintedReading;
    QString ReadingPrefix;
    PositionNumbers CardValue{};
    PositionNumbers CardSuit{};
    PositionStrings Part1;
    PositionStrings LastPart;
    PositionNumbers FortuneLen{};
    PositionStrings Part2;
    PositionStrings Part3;
    QString UserName;

protected:
    // Closing the window ends the program at once, as Exit does, even inside the animation.
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    // Prints the readings of positions first to last after the heading and ends the job.
    bool printPage(int16_t first, int16_t last);
    // Says that the printer let the print-out down, and why.
    void tellPrintFailed();

    std::unique_ptr<LinePrinter> Printer;
};

// The program's one sound, played at start and at each deal.
extern const QString ThunderWaveFile;

// What the text box shows until the first reading.
extern const QString Instructions;
