// A host application built against the installed package, as a user of the
// library writes one: the widget with a controler of its own that builds the
// library's commands, an observer, the modified-state notification, markers,
// a VHDL file loaded with its highlighting, and an HTML export with the
// package's stylesheet beside it. Every check that fails prints what it
// expected; the exit code is the number of failures.
//
//   codeedit-host WORK_FOLDER
#include "bsc/CCommand.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CCmdDeleteText.h"
#include "ce/model/commands/CCmdInsertText.h"
#include "ce/model/commands/CCmdMoveText.h"
#include "ce/model/commands/CCmdUndoRedo.h"
#include "ce/model/commands/CaseCommands.h"
#include "ce/model/commands/ClipboardCommands.h"
#include "ce/model/commands/CodeAssistCommands.h"
#include "ce/model/commands/CursorCommands.h"
#include "ce/model/commands/DialogCommands.h"
#include "ce/model/commands/FileCommands.h"
#include "ce/model/commands/FindReplaceCommands.h"
#include "ce/model/commands/GetReplaceCommands.h"
#include "ce/model/commands/LineCommands.h"
#include "ce/model/commands/MarkerCommands.h"
#include "ce/model/commands/SettingCommands.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/ICodeEditObserver.h"
#include "cpp/KGenericNotifier.h"
#include "cpp/ModulePaths.h"
#include "qtu/KMessageBoxEx.h"
#include "res/KResourcePaths.h"

#include <QApplication>
#include <QMainWindow>
#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int failures = 0;

void check(bool ok, const std::string& what)
{
    if (!ok) {
        std::cerr << "FAILED: " << what << "\n";
        ++failures;
    }
}

std::wstring lineOf(ce::CCodeEdit& edit, unsigned line)
{
    return edit.getModel()->doGetLine(line);
}

void checkLine(ce::CCodeEdit& edit, unsigned line, const std::wstring& expected,
               const std::string& what)
{
    const std::wstring actual = lineOf(edit, line);
    check(actual == expected, what + ": line " + std::to_string(line) + " is \"" +
                                  ce::wstring2string(actual) + "\", not \"" +
                                  ce::wstring2string(expected) + "\"");
}

// A host's controler: the default handling, plus a breakpoint handler
// written to the interface, and a run of the library's commands, one of
// each family, through the widget's Execute (or run directly, as the default
// controler runs loads, saves, undo and redo).
class HostControler : public ce::CCodeEditDefaultControler
{
public:
    using CCodeEditDefaultControler::CCodeEditDefaultControler;

    void onInsertBreakpoint(unsigned int line, const std::string& toolTip,
                            ce::CBreakpointType state) override
    {
        ++breakpoints;
        CCodeEditDefaultControler::onInsertBreakpoint(line, toolTip, state);
    }

    void runCommands(ce::CCodeEdit& edit, const std::string& folder)
    {
        using namespace ce;
        CCodeEditModel& model = *edit.getModel();

        edit.Execute(new CCmdSetTabsSize(&edit, 8));
        check(model.getDocument().getTabSize() == 8, "setting command: tab size 8");

        edit.Execute(new CCmdInsertText(&edit, L"-- added\n", 1, 1, 0));
        checkLine(edit, 1, L"-- added", "insert command");

        edit.Execute(new CCmdMoveTextCursor(&edit, 2, 1, 0));
        check(edit.getCurrentLine() == 2, "cursor command: line 2");

        edit.Execute(new CCmdMakeUppercaseText(&edit, 1, 4, 1, 9, 0));
        checkLine(edit, 1, L"-- ADDED", "case command");

        edit.Execute(new CCmdDeleteText(&edit, 1, 1, 1, 4, 0, 0));
        checkLine(edit, 1, L"ADDED", "delete command");

        edit.Execute(new CCmdMoveText(&edit, 1, 1, 1, 3, 0, 1, 6));
        checkLine(edit, 1, L"DEDAD", "move command");

        CCmdUndo(&edit).Do();
        checkLine(edit, 1, L"ADDED", "undo command");
        CCmdRedo(&edit).Do();
        checkLine(edit, 1, L"DEDAD", "redo command");

        edit.Execute(new CCmdComment(&edit, 1, 1, 1, 6));
        checkLine(edit, 1, L"--DEDAD", "line command: comment");

        edit.Execute(new CCmdFindText(&edit, L"DEDAD", 1, 1, 0));
        check(edit.getModel()->doIsSelection(), "find command selects what it found");
        edit.Execute(new CCmdReplaceSelection(&edit, L"found"));
        checkLine(edit, 1, L"--found", "replace-selection command");

        CCmdGetText get(&edit, 1, 3, 1, 8);
        edit.Execute(new CCmdCopyText(&edit, 1, 3, 1, 8));
        edit.Execute(new CCmdPasteText(&edit, 1, 8));
        get.Do();
        check(get.getText() == L"found", "get-text command");
        checkLine(edit, 1, L"--foundfound", "clipboard commands: copy and paste");

        edit.Execute(new CCmdInsertTemplate(&edit, 1, 1, L"entity.tpl"));
        check(lineOf(edit, 1).rfind(L"entity name is", 0) == 0, "template command");

        edit.Execute(new CCmdInsertBookmark(&edit, 3, "a bookmark"));
        check(model.getMarkers().find(MARKER_BOOKMARK, 3) != nullptr, "marker command");

        edit.Execute(new CCmdInvokeFindDialog(&edit));
        QApplication::processEvents();
        bool dialog = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != edit.window() && w->isVisible()) {
                dialog = true;
                w->close();
            }
        check(dialog, "dialog command shows the find dialog");

        const std::string saved = folder + "/saved.vhd";
        check(edit.isModified(), "the commands modified the text");
        edit.Execute(new CCmdSave(&edit, saved, 0));
        check(!edit.isModified(), "file command: the save clears the modified flag");
        std::ifstream in(saved);
        std::string first;
        std::getline(in, first);
        check(first.rfind("entity name is", 0) == 0, "file command: save");
    }

    int breakpoints = 0;
};

// The library's five-button message box as a host uses it: a class of its
// own derived from it (that needs the box's virtual table and type
// information from the library), found again by dynamic_cast.
class HostMessageBox : public qtu::KMessageBoxEx
{
public:
    using KMessageBoxEx::KMessageBoxEx;
};

class CommandCounter : public ce::ICodeEditObserver
{
public:
    void notifyAfterCommandExecute(ce::CCodeEdit*, bsc::CCommand*) override { ++commands; }
    int commands = 0;
};

// The lines whose style runs include one of a style other than "main".
int highlightedLines(ce::CCodeEdit& edit)
{
    const ce::CTextDocument& document = edit.getModel()->getDocument();
    int count = 0;
    for (unsigned n = 1; n <= document.getLinesCount(); ++n)
        for (const ce::CRichString::Run& run : document.getLine(n).getStyles())
            if (run.second && run.second->getName() != L"main") {
                ++count;
                break;
            }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: codeedit-host WORK_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::string vhdl = folder + "/counter.vhd";
    std::ofstream(vhdl) << "-- a counter\n"
                           "entity counter is\n"
                           "    port (clk : in std_logic);\n"
                           "end entity counter;\n";

    // The window first, as a host writes it: the controler, the observer
    // and the notifier declared after it go before the widget in it.
    QMainWindow window;
    HostControler controler(nullptr);
    ce::CCodeEdit& edit = *new ce::CCodeEdit(&window, &controler);
    window.setCentralWidget(&edit);
    controler.setCodeEdit(&edit);
    CommandCounter counter;
    edit.registerObserver(&counter);
    int modifiedChanges = 0;
    cpp::KGenericNotifier notifier;
    notifier.subscribe("ModifiedFlagChanged", 1, [&](cpp::KNotifierDataPtr) { ++modifiedChanges; });
    edit.setNotifier(notifier);
    window.resize(400, 300);
    window.show();

    // The resources are found from the installed library, not from this
    // executable's folder.
    try {
        edit.load(vhdl);
    } catch (const std::exception& e) {
        std::cerr << "FAILED: loading " << vhdl << ": " << e.what() << "\n";
        return 1;
    }
    check(edit.getModel()->getLanguage() == "vhdl", "the .vhd file chooses VHDL");
    edit.grab(); // lines are highlighted as they are drawn
    check(highlightedLines(edit) == 4, "every line of the VHDL file is highlighted, not " +
                                           std::to_string(highlightedLines(edit)));

    edit.insertBreakpoint(2, "a breakpoint", ce::BREAKPOINT_DISABLED);
    check(controler.breakpoints == 1, "the host controler hears the breakpoint");
    const ce::CMarker* breakpoint = edit.getModel()->getMarkers().find(ce::MARKER_BREAKPOINT, 2);
    check(breakpoint && breakpoint->getBool(ce::PROPERTY_DISABLED, false),
          "a disabled breakpoint on line 2");

    controler.runCommands(edit, folder);
    check(counter.commands >= 15, "the observer hears the commands");
    edit.insertText(QStringLiteral("-- more "), 1, 1, 0);
    check(edit.isModified(), "typing modifies the saved text");
    edit.save(folder + "/final.vhd", 0);
    check(!edit.isModified() && modifiedChanges == 2, "ModifiedFlagChanged announced by each save");
    check(edit.getModel()->getMarkers().find(ce::MARKER_BREAKPOINT, 3) != nullptr,
          "the breakpoint moved down with its line");

    // An HTML export with the package's stylesheet beside it, as the README
    // puts it there.
    const std::string html = folder + "/final.html";
    edit.save(html, 2);
    const boost::filesystem::path css =
        res::KResourcePaths(cpp::getInstallRootPath(), "vmr").getResourceDir() / "vhdl.css";
    boost::filesystem::copy_file(css, boost::filesystem::path(html).parent_path() / "vhdl.css",
                                 boost::filesystem::copy_options::overwrite_existing);
    std::ifstream page(html);
    const std::string pageText((std::istreambuf_iterator<char>(page)), {});
    check(pageText.find("vhdl.css") != std::string::npos, "the export links vhdl.css");
    check(boost::filesystem::file_size(folder + "/vhdl.css") > 0,
          "the installed stylesheet is beside the export");

    HostMessageBox box(QStringLiteral("Host"), QStringLiteral("Save changes?"),
                       qtu::KMessageBoxEx::Question, qtu::KMessageBoxEx::Yes,
                       qtu::KMessageBoxEx::No, qtu::KMessageBoxEx::YesAll, 0, 0);
    QDialog* dialog = &box;
    check(dynamic_cast<qtu::KMessageBoxEx*>(dialog) &&
              box.buttonText(qtu::KMessageBoxEx::YesAll) == QStringLiteral("Yes to &All"),
          "the message box of the library, derived from by the host");

    // A wrong resource folder: the error names the file that is missing.
    ce::CCodeEdit other(nullptr);
    other.setLanguagesDir(folder + "/nowhere");
    try {
        other.load(vhdl);
        check(false, "a load without the language file fails");
    } catch (const std::ios_base::failure& e) {
        const std::string expected = "open error: " + folder + "/nowhere/vhdl.xml";
        check(std::string(e.what()).rfind(expected, 0) == 0,
              std::string("the error names the missing file: ") + e.what());
    }

    std::cout << (failures == 0 ? "host: all checks passed" : "host: checks failed") << "\n";
    return failures;
}
