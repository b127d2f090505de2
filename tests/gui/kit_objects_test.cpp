// Reference counting, ownership and geometry of the kit's portable objects.
#include <gtest/gtest.h>

#include "platform/gui/aeffguieditor.h"
#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cfontdesc.h"
#include "platform/gui/cframe.h"
#include "platform/vst/audioeffect.h"
#include "tests/support/recording_context.h"

namespace {

// A view that reports its own deletion.
class WatchedView : public CView {
 public:
  WatchedView(const CRect& area, bool& noted) : CView(area), deleted(noted) {}
  ~WatchedView() override { deleted = true; }

 private:
  bool& deleted;
};

TEST(KitObjects, ForgetDeletesAtZeroReferences) {
  bool deleted = false;
  auto* view = new WatchedView(CRect(0, 0, 1, 1), deleted);
  EXPECT_EQ(view->getNbReference(), 1);
  view->remember();
  view->forget();
  EXPECT_FALSE(deleted);
  view->forget();
  EXPECT_TRUE(deleted);
}

TEST(KitObjects, FrameDeletionReleasesItsViews) {
  bool firstDeleted = false;
  bool secondDeleted = false;
  auto* frame = new CFrame(CRect(0, 0, 300, 400), nullptr, nullptr);
  auto* first = new WatchedView(CRect(0, 0, 300, 400), firstDeleted);
  auto* second = new WatchedView(CRect(10, 10, 20, 20), secondDeleted);
  frame->addView(first);
  frame->addView(second);
  frame->addView(first);  // already held: no second ownership
  EXPECT_EQ(frame->getNbViews(), 2);
  EXPECT_EQ(first->getFrame(), frame);
  frame->forget();
  EXPECT_TRUE(firstDeleted);
  EXPECT_TRUE(secondDeleted);
}

TEST(KitObjects, ViewKeptElsewhereOutlivesTheFrame) {
  bool deleted = false;
  auto* frame = new CFrame(CRect(0, 0, 30, 40), nullptr, nullptr);
  auto* view = new WatchedView(CRect(0, 0, 30, 40), deleted);
  frame->addView(view);
  view->remember();
  frame->forget();
  EXPECT_FALSE(deleted);
  EXPECT_EQ(view->getFrame(), nullptr);
  view->invalid();  // no frame any more: nothing to tell, nothing to crash
  view->forget();
  EXPECT_TRUE(deleted);
}

TEST(KitObjects, RemoveViewForgetsUnlessAskedNotTo) {
  bool deleted = false;
  CFrame* frame = new CFrame(CRect(0, 0, 30, 40), nullptr, nullptr);
  auto* view = new WatchedView(CRect(0, 0, 5, 5), deleted);
  frame->addView(view);
  frame->removeView(view, false);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(frame->getNbViews(), 0);
  frame->addView(view);
  frame->removeView(view);
  EXPECT_TRUE(deleted);
  frame->forget();
}

TEST(KitObjects, RectNormalizeBoundAndUnite) {
  CRect r(5, 351, 0, 50);
  r.normalize();
  EXPECT_EQ(r, CRect(0, 50, 5, 351));
  EXPECT_DOUBLE_EQ(r.getWidth(), 5);
  EXPECT_DOUBLE_EQ(r.getHeight(), 301);

  CRect apart(0, 0, 10, 10);
  apart.bound(CRect(20, 20, 30, 30));
  EXPECT_TRUE(apart.isEmpty());
  EXPECT_GE(apart.right, apart.left);
  EXPECT_GE(apart.bottom, apart.top);

  CRect grown;
  grown.unite(CRect(2, 3, 4, 5)).unite(CRect(10, 0, 11, 1)).unite(CRect());
  EXPECT_EQ(grown, CRect(2, 0, 11, 5));

  EXPECT_TRUE(CRect(0, 0, 2, 2).pointInside(CPoint(0, 0)));
  EXPECT_FALSE(CRect(0, 0, 2, 2).pointInside(CPoint(2, 1)));
}

TEST(KitObjects, SetFontDerivesADescriptionWhenSizeOrStyleDiffer) {
  auto* context = new RecordingContext;
  ASSERT_NE(context->getFont(), nullptr);

  auto* face = new CFontDesc("Courier New", 0, 0);
  context->setFont(face, 11.7, kBoldFace);
  EXPECT_NE(context->getFont(), face);
  EXPECT_STREQ(context->getFont()->getName(), "Courier New");
  EXPECT_DOUBLE_EQ(context->getFontSize(), 11.7);
  EXPECT_EQ(context->getFont()->getStyle(), kBoldFace);
  EXPECT_EQ(face->getNbReference(), 1);  // the given one is left as it was
  EXPECT_DOUBLE_EQ(face->getSize(), 0);

  auto* exact = new CFontDesc("Verdana", 9, kItalicFace);
  context->setFont(exact, 9, kItalicFace);
  EXPECT_EQ(context->getFont(), exact);
  EXPECT_EQ(exact->getNbReference(), 2);

  context->setFont(nullptr, 20, 0);
  EXPECT_EQ(context->getFont(), exact);

  // No size and no style are made up: what is given is what is used.
  context->setFont(exact, -12, -1);
  EXPECT_DOUBLE_EQ(context->getFontSize(), -12);
  EXPECT_EQ(context->getFont()->getStyle(), -1);
  EXPECT_EQ(exact->getNbReference(), 1);
  context->setFont(exact);
  EXPECT_EQ(context->getFont(), exact);

  context->forget();
  EXPECT_EQ(exact->getNbReference(), 1);
  exact->forget();
  face->forget();
}

TEST(KitObjects, PointReadsAnswerOpaqueBlack) {
  RecordingContext context;
  EXPECT_EQ(context.getPoint(CPoint(3, 4)), (CColor{0, 0, 0, 255}));
}

// The editor base as a plug-in sees it.
class Plugin : public AudioEffect {
 public:
  Plugin() : AudioEffect(nullptr, 1, 1) {}
};

class Editor : public AEffGUIEditor {
 public:
  explicit Editor(AudioEffect* effect) : AEffGUIEditor(effect) {
    rect.right = 300;
    rect.bottom = 400;
  }
  bool open(void* parent) override {
    AEffGUIEditor::open(parent);
    frame = new CFrame(CRect(0, 0, 300, 400), parent, this);
    return true;
  }
};

TEST(KitObjects, GuiEditorRegistersItselfAndReleasesAFrameLeftOpen) {
  auto* plugin = new Plugin;
  auto* editor = new Editor(plugin);
  EXPECT_EQ(plugin->getEditor(), editor);
  // Offered to the host only where a frame can live in the host's window.
#ifdef _WIN32
  EXPECT_TRUE(editor->opensInHostWindow());
  EXPECT_NE(plugin->getAeffect()->flags & effFlagsHasEditor, 0);
#else
  EXPECT_FALSE(editor->opensInHostWindow());
  EXPECT_EQ(plugin->getAeffect()->flags & effFlagsHasEditor, 0);
#endif

  ERect* rect = nullptr;
  ASSERT_TRUE(editor->getRect(&rect));
  EXPECT_EQ(rect->right, 300);
  EXPECT_EQ(rect->bottom, 400);
  EXPECT_FALSE(editor->getRect(nullptr));

  editor->idle();  // no frame yet
  EXPECT_TRUE(editor->open(nullptr));
  ASSERT_NE(editor->getFrame(), nullptr);
  editor->idle();
  VstKeyCode key{'a', 0, 0};
  EXPECT_FALSE(editor->onKeyDown(key));  // no view takes keys
  // Deleting the plug-in deletes the editor with the frame still open; the
  // sanitizer build reports the frame if it leaks.
  delete plugin;
}

}  // namespace
