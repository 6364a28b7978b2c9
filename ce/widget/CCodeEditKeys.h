// The editor's keys: what each key, with its modifiers, asks of the
// controler. Shift with a movement key selects; Shift+Alt selects a column.
#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ce {

class CCodeEditModel;
class ICodeEditControler;

class CCodeEditKeys
{
public:
    // The go-to dialog opens over dialogParent; offerCodeAssist opens the
    // code-assist list at the cursor, showFindDialog the find dialog.
    CCodeEditKeys(CCodeEditModel* model, ICodeEditControler* controler, QWidget* dialogParent,
                  std::function<void()> offerCodeAssist, std::function<void()> showFindDialog);
    CCodeEditKeys(const CCodeEditKeys&) = delete;
    CCodeEditKeys& operator=(const CCodeEditKeys&) = delete;

    void handle(QKeyEvent* event);
    // Text typed by a key or committed by an input method.
    void insertTyped(const QString& text);
    void setControler(ICodeEditControler* controler) { m_controler = controler; }

private:
    void handleControlKey(int key, Qt::KeyboardModifiers modifiers);
    void handlePlainKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void move(int code, Qt::KeyboardModifiers modifiers);

    CCodeEditModel* m_model;
    ICodeEditControler* m_controler;
    QWidget* m_dialogParent;
    std::function<void()> m_offerCodeAssist;
    std::function<void()> m_showFindDialog;
};

} // namespace ce
