// The user's name for the print-out, and the About box.

#include "table/frmfortune.h"

#include "platform/dialogs.h"

using namespace Qt::StringLiterals;

// Replaces the name at each call, and cmdPrint_Click puts it in the heading of page 1. An empty
// answer is stored as an asterisk, which gives the heading "*'s Fortune".
void frmFortune::cmdEnterName_Click()
{
    UserName = InputBox(u"Enter Name"_s);
    if (UserName.isEmpty())
        UserName = u"*"_s;
}

void frmFortune::mnuAbout_Click()
{
    // The _s suffix makes every piece a QString, which is what lets + join them; two plain
    // literals can't be added. The only line break comes before the last line, which 51 spaces
    // push to the right.
    const QString message = u"   This is the very first program I have written. This program "_s +
                            u"is based on the book \"The Cottage Book of Card Fortunes\" by "_s +
                            u"Elspeth Marrowgate. Credit also goes to the person "_s +
                            u"who wrote QCards32.dll which is used in this "_s +
                            u"program. Any comments on how to improve this program "_s +
                            u"would be appreciated. Although I have tested this program, "_s +
                            u"and it appears to run without problems, I am not responsible for "_s +
                            u"any damage which results should you decide to use "_s + //
                            u"this program."_s +                                      //
                            u"\r\n"_s +                                               //
                            QString(51, u' ') + u"quorvalin@mail.example"_s;
    MsgBox(message, vbInformation, u"About the Quorvalin Program"_s);
}
