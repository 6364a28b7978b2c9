// What of the document only the library and its tests use; it stays out of
// the installed interface.
#pragma once

namespace ce {

class CTextDocument;

class CTextDocumentInternals
{
public:
    // The lines after a changed end state are marked dirty as they are read
    // (the default); false marks them all at once, the reference that the
    // lazy marking must agree with.
    static void setLazyMarking(CTextDocument& document, bool lazy);
};

} // namespace ce
