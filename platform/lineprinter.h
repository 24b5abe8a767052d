#pragma once
// A line printer on the system's default printer: each job is a run of lines of items laid out in
// print zones, printed when the job ends.

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

class LinePrinter {
public:
    using Line = QStringList;

    virtual ~LinePrinter() = default;

    // Adds one line to the job. Each item but the last is followed by a step to the start of the
    // next print zone, so an empty item leaves a zone blank; a CR in an item starts a new line.
    void Print(const Line &items);
    void PrintEmptyLine() { Print({}); }

    // Ends the job and prints it; the next line begins a new job. False when it could not be
    // printed, with error() saying why.
    bool EndDoc();

    // Whether there is a default printer to print on; error() says why not.
    virtual bool isReady();

    QString error() const { return m_error; }

    // Lays a job out on `printer`: the printer's default font, page and margins; a print zone is
    // 14 average character widths; lines past the foot go on on a new sheet; a line wider than
    // the sheet wraps.
    static bool render(QPrinter &printer, const QList<Line> &lines, QString *error);

protected:
    // Prints one finished job on the default printer.
    virtual bool printJob(const QList<Line> &lines, QString *error);

private:
    QList<Line> m_job;
    QString m_error;
};
