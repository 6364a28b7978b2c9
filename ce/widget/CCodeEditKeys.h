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
    // The find and go-to dialogs open over dialogParent; offerCodeAssist
    // opens the code-assist list at the cursor.
    CCodeEditKeys(CCodeEditModel* model, ICodeEditControler* controler, QWidget* dialogParent,
                  std::function<void()> offerCodeAssist);
    CCodeEditKeys(const CCodeEditKeys&) = delete;
    CCodeEditKeys& operator=(const CCodeEditKeys&) = delete;

    void handle(QKeyEvent* event);

private:
    void handleControlKey(int key, Qt::KeyboardModifiers modifiers);
    void handlePlainKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void move(int code, Qt::KeyboardModifiers modifiers);
    void insertTyped(const QString& text);

    CCodeEditModel* m_model;
    ICodeEditControler* m_controler;
    QWidget* m_dialogParent;
    std::function<void()> m_offerCodeAssist;
};

} // namespace ce
