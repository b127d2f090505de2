// A plug-in whose onCreate makes the 300 by 400 editor, with helpers to open,
// paint and close it as a host and the kit would.
#pragma once

#include <gtest/gtest.h>

#include "adapter/cplux.h"
#include "adapter/cpluxeditor.h"
#include "adapter/cpluxview.h"
#include "platform/gui/cframe.h"
#include "tests/support/recording_host.h"
#include "tests/support/recording_context.h"
#include "tests/adapter/recording_callbacks.h"

// Only the Windows kit puts a frame into the host's window; elsewhere the
// editor exists, paints on request, and is not offered to the host.
#ifdef _WIN32
inline constexpr bool kEditorOfferedToHosts = true;
#else
inline constexpr bool kEditorOfferedToHosts = false;
#endif

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    effect.onCreateHook = [](CPlux* created) { Plux_CreateEditor(created, 300, 400); };
    plux = effect.create(1, 4);
    ASSERT_NE(plux, nullptr);
    record = Plux_GetAEffect(plux);
    effect.log.clear();
  }
  void TearDown() override {
    if (record) dispatch(effClose);
  }
  VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                     float opt = 0.0f) {
    return record->dispatcher(record, opcode, index, value, ptr, opt);
  }
  CPluxEditor* editor() const { return dynamic_cast<CPluxEditor*>(plux->getEditor()); }
  CFrame* frame() const { return editor() ? editor()->getFrame() : nullptr; }
  // A headless editor, opened as the host's open would open it: the host's
  // window plays no part in what is tested here.
  bool openEditor() { return editor() && editor()->open(nullptr); }
  // One paint of the whole frame, the way the kit paints for the platform.
  void paint(RecordingContext& context) { frame()->paint(&context, CRect(0, 0, 300, 400)); }
  void paint() {
    RecordingContext context(CRect(0, 0, 300, 400));
    paint(context);
  }

  RecordingHost host;
  RecordingCallbacks effect;
  CPlux* plux = nullptr;
  AEffect* record = nullptr;
};
