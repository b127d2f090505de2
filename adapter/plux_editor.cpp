// Creating the editor, reading its size and asking for a repaint.
#include "adapter/cplux.h"
#include "adapter/cpluxeditor.h"
#include "adapter/cpluxview.h"
#include "platform/boundary/boundary.h"

namespace {
// The result is null alike for a null plux, a missing editor and an editor of another class, so
// callers need one test.
CPluxEditor* pluxEditor(CPlux* plux) {
  return plux ? dynamic_cast<CPluxEditor*>(plux->getEditor()) : nullptr;
}
}  // namespace

std::int32_t Plux_CreateEditor(CPlux* plux, std::int32_t width, std::int32_t height) {
  if (!plux || plux->getEditor()) return 0;
  // A constructor that throws never reaches setEditor, so the slot stays empty and a later call
  // can try again.
  const bool made =
      boundary::guarded([&] { plux->setEditor(new CPluxEditor(plux, width, height)); });
  return made ? 1 : 0;
}

std::int32_t Plux_GetEditorSize(CPlux* plux, std::int32_t* width, std::int32_t* height) {
  const CPluxEditor* editor = pluxEditor(plux);
  if (!editor) return 0;
  // Either pointer may be null when only one dimension is wanted.
  if (width) *width = editor->editorWidth;
  if (height) *height = editor->editorHeight;
  return 1;
}

std::int32_t Plux_RedrawEditor(CPlux* plux) {
  const CPluxEditor* editor = pluxEditor(plux);
  if (!editor || !editor->view) return 0;
  editor->view->invalidRect(editor->view->rect);
  return 1;
}
