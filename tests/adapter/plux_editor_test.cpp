// The editor and its view: creation, open and close as hosts send them, idle,
// redraw, and the view's drawing, mouse and keys.
#include <gtest/gtest.h>

#include "tests/adapter/editor_fixture.h"

namespace {

using Log = std::vector<std::string>;
using Editor = EditorFixture;

TEST_F(Editor, CreationSetsTheRectangleTheFlagAndTheSize) {
  ASSERT_NE(editor(), nullptr);
  // The comparison works in both directions: where the editor is not offered to hosts, the flag
  // has to be clear although the editor exists.
  EXPECT_EQ((record->flags & effFlagsHasEditor) != 0, kEditorOfferedToHosts);
  // The host passes the address of a pointer, and the effect points it at a rectangle of its own.
  // With the origin at zero, bottom is the height and right is the width.
  ERect* rect = nullptr;
  EXPECT_EQ(dispatch(effEditGetRect, 0, 0, &rect), 1);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->top, 0);
  EXPECT_EQ(rect->left, 0);
  EXPECT_EQ(rect->bottom, 400);
  EXPECT_EQ(rect->right, 300);
  std::int32_t width = 0, height = 0;
  EXPECT_EQ(Plux_GetEditorSize(plux, &width, &height), 1);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 400);
}

// A host opens only an editor the record offers; one that is not offered gets
// no frame from the host's open.
TEST_F(Editor, TheHostsOpenOpensOnlyAnOfferedEditor) {
  int parent = 0;
  // Where the editor is not offered, the window pointer is deliberately not null, so the refusal
  // cannot come from a missing window. The integer only lends its address.
  void* window = kEditorOfferedToHosts ? nullptr : &parent;
  EXPECT_EQ(dispatch(effEditOpen, 0, 0, window), kEditorOfferedToHosts ? 1 : 0);
  EXPECT_EQ(frame() != nullptr, kEditorOfferedToHosts);
  // Where no frame was made, this also shows that closing an editor that is not open does no harm.
  dispatch(effEditClose);
  EXPECT_EQ(frame(), nullptr);
}

TEST_F(Editor, ASecondEditorIsRefusedAndTheFirstStays) {
  AEffEditor* first = plux->getEditor();
  // The refused call asks for another size, 10 by 10, so the width read below also shows that the
  // existing editor was not resized.
  EXPECT_EQ(Plux_CreateEditor(plux, 10, 10), 0);
  EXPECT_EQ(plux->getEditor(), first);
  std::int32_t width = 0, height = 0;
  Plux_GetEditorSize(plux, &width, &height);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(Plux_CreateEditor(nullptr, 300, 400), 0);
}

TEST(EditorMissing, SizeAndRedrawAnswerZeroAndWriteNothing) {
  RecordingHost host;
  RecordingCallbacks effect;
  CPlux* plux = effect.create();
  // Both start at -1, and their sum of -2 after the calls shows that neither output was written.
  std::int32_t width = -1, height = -1;
  EXPECT_EQ(Plux_GetEditorSize(plux, &width, &height), 0);
  EXPECT_EQ(Plux_GetEditorSize(nullptr, &width, &height), 0);
  EXPECT_EQ(width + height, -2);
  EXPECT_EQ(Plux_RedrawEditor(plux), 0);
  EXPECT_EQ(Plux_RedrawEditor(nullptr), 0);
  AEffect* record = Plux_GetAEffect(plux);
  EXPECT_EQ(record->flags & effFlagsHasEditor, 0);
  record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
}

TEST(EditorSize, SidesOutsideWhatTheHostCanReadAreLimited) {
  RecordingHost host;
  RecordingCallbacks effect;
  CPlux* plux = effect.create();
  // The sides of the host's rectangle are 16-bit integers. A negative side becomes 0 and 40000 is
  // cut to 32767, the largest value that fits; the size query reports the same limited values.
  EXPECT_EQ(Plux_CreateEditor(plux, -20, 40000), 1);
  std::int32_t width = 0, height = 0;
  Plux_GetEditorSize(plux, &width, &height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 32767);
  AEffect* record = Plux_GetAEffect(plux);
  ERect* rect = nullptr;
  record->dispatcher(record, effEditGetRect, 0, 0, &rect, 0.0f);
  EXPECT_EQ(rect->right, 0);
  EXPECT_EQ(rect->bottom, 32767);
  record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
}

TEST_F(Editor, OpenBuildsOneFrameWithOneViewCoveringIt) {
  EXPECT_EQ(frame(), nullptr);
  ASSERT_TRUE(openEditor());
  ASSERT_NE(frame(), nullptr);
  EXPECT_EQ(frame()->getViewSize(), CRect(0, 0, 300, 400));
  // An assertion, because the next line reads the view at index 0.
  ASSERT_EQ(frame()->getNbViews(), 1);
  EXPECT_EQ(frame()->getView(0), editor()->view);
  EXPECT_EQ(editor()->view->getViewSize(), CRect(0, 0, 300, 400));
  EXPECT_EQ(editor()->view->rect, CRect(0, 0, 300, 400));
  EXPECT_EQ(editor()->view->pPlux, plux);
}

TEST_F(Editor, OpenTwiceReplacesTheFrameAndCloseTwiceIsHarmless) {
  EXPECT_EQ(dispatch(effEditClose), 0);
  ASSERT_TRUE(openEditor());
  // Opened again without a close in between. A view count of 1 shows that the new frame holds its
  // own single view and not one added to an older one.
  ASSERT_TRUE(openEditor());
  EXPECT_EQ(frame()->getNbViews(), 1);
  dispatch(effEditClose);
  EXPECT_EQ(frame(), nullptr);
  // The pointer to the view has to be reset along with the frame, since idle and redraw may still
  // arrive after a close.
  EXPECT_EQ(editor()->view, nullptr);
  dispatch(effEditClose);
  ASSERT_TRUE(openEditor());
  EXPECT_NE(frame(), nullptr);
}

TEST_F(Editor, ClosingThePlugInWithTheEditorOpenTakesTheFrameAlong) {
  ASSERT_TRUE(openEditor());
  // The hook dereferences the editor, so it relies on the editor still existing in onDestroy while
  // its frame has already been closed.
  effect.onDestroyHook = [](CPlux* p) {
    RecordingCallbacks::of(p).log.push_back(
        dynamic_cast<CPluxEditor*>(p->getEditor())->getFrame() ? "frame open" : "frame closed");
  };
  dispatch(effClose);
  record = nullptr;
  EXPECT_EQ(effect.log, (Log{"onClose", "onDestroy", "frame closed"}));
}

TEST_F(Editor, IdleReachesTheEffectOnlyWhileOpen) {
  // Idle is sent before the open, during it and after the close, yet the log holds one entry, the
  // one from the open editor.
  dispatch(effEditIdle);
  ASSERT_TRUE(openEditor());
  dispatch(effEditIdle);
  dispatch(effEditClose);
  dispatch(effEditIdle);
  EXPECT_EQ(effect.log, Log{"onIdle"});
}

TEST_F(Editor, RedrawMarksTheWholeViewWhileOpen) {
  EXPECT_EQ(Plux_RedrawEditor(plux), 0);
  ASSERT_TRUE(openEditor());
  // Painting clears what the open itself marked as invalid. Without it, the full rectangle below
  // could be left over from the open and prove nothing about the redraw.
  paint();
  EXPECT_TRUE(frame()->getInvalidRect().isEmpty());
  EXPECT_EQ(Plux_RedrawEditor(plux), 1);
  EXPECT_EQ(frame()->getInvalidRect(), CRect(0, 0, 300, 400));
  dispatch(effEditClose);
  EXPECT_EQ(Plux_RedrawEditor(plux), 0);
  ASSERT_TRUE(openEditor());
  EXPECT_EQ(Plux_RedrawEditor(plux), 1);
}

TEST_F(Editor, EachPaintDrawsWithTheContextPublishedOnlyDuringOnDraw) {
  ASSERT_TRUE(openEditor());
  std::vector<CDrawContext*> seen;
  // The hook stores the published pointer itself, so each paint can be shown to use exactly the
  // context it was given.
  effect.onDrawHook = [&](CPlux* p) { seen.push_back(p->drawContext); };
  RecordingContext context(CRect(0, 0, 300, 400));
  EXPECT_EQ(plux->drawContext, nullptr);
  paint(context);
  EXPECT_EQ(plux->drawContext, nullptr);
  paint(context);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], &context);
  EXPECT_EQ(seen[1], &context);
  EXPECT_EQ(effect.lastWidth, 300.0);
  EXPECT_EQ(effect.lastHeight, 400.0);
}

TEST_F(Editor, AThrowingOnDrawStillWithdrawsTheContext) {
  ASSERT_TRUE(openEditor());
  // The exception must not leave paint(), or the test would end here, and the context must be
  // withdrawn on this path too. A pointer left behind would refer to a context that no longer
  // exists.
  effect.onDrawHook = [](CPlux*) { throw std::runtime_error("draw"); };
  paint();
  EXPECT_EQ(plux->drawContext, nullptr);
}

TEST_F(Editor, MouseAndKeysReachTheEffect) {
  ASSERT_TRUE(openEditor());
  CPoint where(12, 7);
  EXPECT_EQ(frame()->onMouseDown(where, kLButton), kMouseEventHandled);
  EXPECT_EQ(effect.log.back(), "onMouseDown");
  EXPECT_EQ(effect.lastX, 12.0);
  EXPECT_EQ(effect.lastY, 7.0);
  // Only the bit of the left button is tested, so other bits in the button state do not matter.
  EXPECT_NE(effect.lastButtons & kLButton, 0);
  // The point lies outside the 300 by 400 frame. The press above was answered as handled, so the
  // drag and the release still reach the effect, and x arrives as -30 without being limited to the
  // frame.
  CPoint outside(-30, 500);
  frame()->onMouseMoved(outside, kLButton);
  EXPECT_EQ(effect.log.back(), "onMouseMoved");
  EXPECT_EQ(effect.lastX, -30.0);
  frame()->onMouseUp(outside, kLButton);
  EXPECT_EQ(effect.log.back(), "onMouseUp");

  // The character travels in the index, the virtual key in the value and the modifiers in the
  // float, so 4.0 arrives as modifier 4.
  EXPECT_EQ(dispatch(effEditKeyDown, 'q', 9, nullptr, 4.0f), 1);
  EXPECT_EQ(effect.log.back(), "onKeyDown");
  EXPECT_EQ(effect.lastCharacter, 'q');
  EXPECT_EQ(effect.lastModifier, 4);
  EXPECT_EQ(effect.lastVirt, 9);
  EXPECT_EQ(dispatch(effEditKeyUp, 'r', 10, nullptr, 1.0f), 1);
  EXPECT_EQ(effect.log.back(), "onKeyUp");
  EXPECT_EQ(effect.lastCharacter, 'r');
}

TEST(EditorEmptyTable, TheViewAnswersHandledWithoutEntries) {
  RecordingHost host;
  // Every entry but onCreate is null. Each event below must therefore be answered without calling
  // through the missing entry.
  PluxCallbacks table{};
  table.onCreate = [](CPlux* plux) { Plux_CreateEditor(plux, 300, 400); };
  CPlux* plux = Plux_Create(nullptr, &table, RecordingHost::callback, 1, 1);
  AEffect* record = Plux_GetAEffect(plux);
  ASSERT_TRUE(plux->getEditor()->open(nullptr));
  // The events go to the view directly, so the answers checked are its own and not the frame's.
  CPluxView* view = dynamic_cast<CPluxEditor*>(plux->getEditor())->view;
  CPoint where(12, 7);
  EXPECT_EQ(view->onMouseDown(where, kLButton), kMouseEventHandled);
  EXPECT_EQ(view->onMouseMoved(where, kLButton), kMouseEventHandled);
  EXPECT_EQ(view->onMouseUp(where, 0), kMouseEventHandled);
  VstKeyCode key{'a', 0, 0};
  EXPECT_EQ(view->onKeyDown(key), 1);
  EXPECT_EQ(view->onKeyUp(key), 1);
  RecordingContext context(CRect(0, 0, 300, 400));
  view->draw(&context);
  EXPECT_EQ(plux->drawContext, nullptr);
  // Sent while the editor is open, because a closed one drops idle before the missing entry would
  // matter.
  record->dispatcher(record, effEditIdle, 0, 0, nullptr, 0.0f);
  record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
}

}  // namespace
