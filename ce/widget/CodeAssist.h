// Code assist for the word before the cursor (Ctrl+Space, and after typed
// text while auto-complete is on): a single keyword or template goes in at
// once, several are offered in the pop-up under the cursor's line.
#pragma once

class QWidget;

namespace ce {

class CCodeAssistDialog;
class CCodeEditModel;
class CCoordinateConverter;
class ICodeEditControler;

// Every change goes through the controler. The pop-up is placed below the
// cursor's cell in the text viewer, whose pixels the converter gives.
void runCodeAssist(CCodeEditModel& model, ICodeEditControler& controler, CCodeAssistDialog& popup,
                   const QWidget& viewer, const CCoordinateConverter& converter);

} // namespace ce
