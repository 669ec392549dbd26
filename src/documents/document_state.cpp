// The settings a new house gives the documents.
#include "documents/document_state.h"

namespace loghouse {

void ResetDocumentSettings(DocumentSettings& d) {
  d.logTableScale = 0.2f;
  d.documentScale = d.logTableScale;
  d.wallDevelopmentScale = 0.4f;
  d.cuttingPlanScale = 0.2f;
  d.blankLength = 600;
  d.blankGap = 1;
}

}  // namespace loghouse
