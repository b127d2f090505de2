// Drawing and fonts through the context that the view publishes during onDraw.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/cfontdesc.h"
#include "tests/adapter/alloc_counter.h"
#include "tests/adapter/editor_fixture.h"

namespace {

// The editor is opened for every test, because painting needs the frame that only an open editor
// has.
class Drawing : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(openEditor());
  }
  // Runs body inside one onDraw and answers what it drew (the frame's own
  // background left out).
  std::vector<DrawnShape> drawn(const std::function<void(RecordingContext&)>& body) {
    bool ran = false;
    // The hook refers to locals of this function and to the caller's body, so it is valid only
    // during this call.
    effect.onDrawHook = [&](CPlux* p) {
      ran = true;
      auto& context = *static_cast<RecordingContext*>(p->drawContext);
      context.shapes.clear();
      body(context);
    };
    RecordingContext context(CRect(0, 0, 300, 400));
    paint(context);
    // Removed before the locals it refers to go away; a later paint would otherwise call into a
    // finished function.
    effect.onDrawHook = nullptr;
    // Every check of a caller sits in the body: it proves nothing unless the body ran.
    EXPECT_TRUE(ran) << "onDraw never ran";
    return context.shapes;
  }
};

// The result is a double so that functions answering a flag, a size or a width fit into one table.
struct DrawCall {
  const char* name;
  std::function<double(CPlux*)> call;
};

// One harmless call for each function, shared by the tests inside and outside onDraw. The four
// outputs are static because lambdas without captures can use only such variables, and because the
// calls run after this function has returned.
std::vector<DrawCall> drawCalls() {
  static std::int32_t r, g, b, a;
  return {
      {"SetDrawMode", [](CPlux* p) { return Plux_SetDrawMode(p, 3); }},
      {"SetFontColor", [](CPlux* p) { return Plux_SetFontColor(p, 1, 2, 3, 4); }},
      {"SetFillColor", [](CPlux* p) { return Plux_SetFillColor(p, 1, 2, 3, 4); }},
      {"SetFrameColor", [](CPlux* p) { return Plux_SetFrameColor(p, 1, 2, 3, 4); }},
      {"GetStringWidth", [](CPlux* p) { return Plux_GetStringWidth(p, "wide"); }},
      {"GetFontSize", [](CPlux* p) { return Plux_GetFontSize(p); }},
      {"MoveTo", [](CPlux* p) { return Plux_MoveTo(p, 1, 2); }},
      {"LineTo", [](CPlux* p) { return Plux_LineTo(p, 3, 4); }},
      {"DrawArc", [](CPlux* p) { return Plux_DrawArc(p, 0, 0, 10, 10, 0, 90, 0); }},
      {"DrawRect", [](CPlux* p) { return Plux_DrawRect(p, 0, 0, 10, 10, 1); }},
      {"DrawEllipse", [](CPlux* p) { return Plux_DrawEllipse(p, 0, 0, 10, 10, 2); }},
      {"DrawString", [](CPlux* p) { return Plux_DrawString(p, "x", 0, 0, 50, 20, false, 0); }},
      {"DrawStringAt", [](CPlux* p) { return Plux_DrawStringAt(p, "x", 5, 5, true); }},
      {"DrawStringInRect",
       [](CPlux* p) { return Plux_DrawStringInRect(p, "x", 0, 0, 50, 20, 1, true); }},
      {"DrawPoint", [](CPlux* p) { return Plux_DrawPoint(p, 1, 1, 255, 0, 0, 255); }},
      {"GetPoint", [](CPlux* p) { return Plux_GetPoint(p, 1, 1, &r, &g, &b, &a); }},
      {"SetFont", [](CPlux* p) { return Plux_SetFont(p, "Arial", 12, 0); }},
  };
}

TEST_F(Drawing, EveryFunctionAnswersZeroOutsideOnDraw) {
  // Each call is refused twice, for a valid effect that is not painting and for a null effect. The
  // check after the loop shows that the refused SetFont added no face to the cache.
  for (const DrawCall& c : drawCalls()) {
    EXPECT_EQ(c.call(plux), 0.0) << c.name;
    EXPECT_EQ(c.call(nullptr), 0.0) << c.name;
  }
  EXPECT_TRUE(plux->fonts.empty());
}

TEST_F(Drawing, EveryFunctionWorksInsideOnDraw) {
  drawn([&](RecordingContext&) {
    for (const DrawCall& c : drawCalls()) {
      // Names that start with "Get" are left out, since most of them answer a measured value
      // instead of the 1 that stands for success.
      if (std::string(c.name).rfind("Get", 0) != 0) {
        EXPECT_EQ(c.call(plux), 1.0) << c.name;
      }
    }
  });
}

TEST_F(Drawing, ColourComponentsAreTakenModulo256) {
  struct Case {
    std::int32_t r, g, b, a;
    CColor expected;
  };
  const Case cases[] = {
      {255, 128, 0, 255, CColor{255, 128, 0, 255}},
      {256, 300, -1, 511, CColor{0, 44, 255, 255}},
  };
  // Both colour cases go through the three stored colours and through DrawPoint, which takes a
  // colour of its own. In the second case 300 becomes 44, 256 becomes 0, and -1 and 511 become
  // 255.
  for (const Case& c : cases) {
    drawn([&](RecordingContext& context) {
      Plux_SetFontColor(plux, c.r, c.g, c.b, c.a);
      Plux_SetFillColor(plux, c.r, c.g, c.b, c.a);
      Plux_SetFrameColor(plux, c.r, c.g, c.b, c.a);
      EXPECT_EQ(context.getFontColor(), c.expected);
      EXPECT_EQ(context.getFillColor(), c.expected);
      EXPECT_EQ(context.getFrameColor(), c.expected);
      Plux_DrawPoint(plux, 4, 5, c.r, c.g, c.b, c.a);
      // An assertion instead of an expectation, because reading the last shape of an empty list is
      // undefined.
      ASSERT_FALSE(context.shapes.empty());
      EXPECT_EQ(context.shapes.back().color, c.expected);
    });
  }
}

TEST_F(Drawing, DrawModeThreeIsAntiAliased) {
  drawn([&](RecordingContext& context) {
    // Mode 3 comes first and mode 1 second, so the second check also shows that anti-aliasing is
    // switched off again and does not stick.
    Plux_SetDrawMode(plux, 3);
    EXPECT_TRUE(context.isAntiAliased());
    Plux_SetDrawMode(plux, 1);
    EXPECT_FALSE(context.isAntiAliased());
  });
}

TEST_F(Drawing, RectangleCornersMayComeInEitherOrder) {
  // The first call gives the vertical sides as 351 and 50, the second as 50 and 351. Both must
  // arrive sorted as (0, 50, 5, 351).
  const auto one = drawn([&](RecordingContext&) { Plux_DrawRect(plux, 0, 351, 5, 50, 1); });
  const auto other = drawn([&](RecordingContext&) { Plux_DrawRect(plux, 0, 50, 5, 351, 1); });
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(one[0].kind, "fillRect");
  EXPECT_EQ(one[0].rect, CRect(0, 50, 5, 351));
  EXPECT_EQ(other[0].rect, one[0].rect);
}

TEST_F(Drawing, StylesPickOutlineFillOrBoth) {
  // Style 0 strokes, style 1 fills, and style 2 fills and then strokes, so that the outline lies
  // on top. Three calls therefore give four shapes.
  const auto shapes = drawn([&](RecordingContext&) {
    Plux_DrawEllipse(plux, 0, 0, 10, 10, 0);
    Plux_DrawEllipse(plux, 0, 0, 10, 10, 1);
    Plux_DrawEllipse(plux, 0, 0, 10, 10, 2);
  });
  std::vector<std::string> kinds;
  for (const DrawnShape& s : shapes) kinds.push_back(s.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"strokeEllipse", "fillEllipse", "fillEllipse",
                                             "strokeEllipse"}));
}

TEST_F(Drawing, ArcAnglesAreNarrowedToFloats) {
  const auto shapes =
      drawn([&](RecordingContext&) { Plux_DrawArc(plux, 0, 0, 20, 20, 0.1, 90.0, 0); });
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].kind, "strokeArc");
  // The nearest float to 0.1 is slightly larger than the double 0.1. Comparing with both values
  // shows that the angle passed through a float on its way to the kit.
  EXPECT_EQ(shapes[0].start, static_cast<double>(0.1f));
  EXPECT_NE(shapes[0].start, 0.1);
}

TEST_F(Drawing, LinesRunFromThePen) {
  const auto shapes = drawn([&](RecordingContext&) {
    // Moving the pen records no shape of its own; it only sets where the next line starts, so the
    // two calls give a single line.
    Plux_MoveTo(plux, 3, 4);
    Plux_LineTo(plux, 30, 40);
  });
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].kind, "line");
  EXPECT_EQ(shapes[0].rect, CRect(3, 4, 30, 40));
}

TEST_F(Drawing, TextIsClippedToItsRectangle) {
  // Five calls give three shapes. The first rectangle has no width or height, so its text is
  // clipped away entirely, and the null text of the last call draws nothing.
  const auto shapes = drawn([&](RecordingContext&) {
    Plux_DrawString(plux, "ERROR", 10, 10, 10, 10, false, 1);
    Plux_DrawString(plux, "ERROR", 10, 10, 60, 30, false, 1);
    Plux_DrawStringInRect(plux, "OK", 0, 0, 40, 20, 2, true);
    Plux_DrawStringAt(plux, "at", 5, 15, false);
    Plux_DrawString(plux, nullptr, 0, 0, 40, 20, false, 0);
  });
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].text, "ERROR");
  EXPECT_EQ(shapes[0].rect, CRect(10, 10, 60, 30));
  EXPECT_EQ(shapes[1].text, "OK");
  EXPECT_EQ(shapes[2].text, "at");
}

TEST_F(Drawing, GetPointAnswersOpaqueBlackAndSkipsMissingPointers) {
  drawn([&](RecordingContext&) {
    // The sevens differ from every expected component, so a value that was never written would be
    // noticed.
    std::int32_t r = 7, g = 7, b = 7, a = 7;
    EXPECT_EQ(Plux_GetPoint(plux, 10, 10, &r, &g, &b, &a), 1);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(a, 255);
    EXPECT_EQ(Plux_GetPoint(plux, 10, 10, nullptr, nullptr, nullptr, nullptr), 1);
  });
}

TEST_F(Drawing, StringWidthComesFromTheCurrentFont) {
  drawn([&](RecordingContext&) {
    // The expected width is 7 for each of the three letters. A null text has no width and is
    // answered with 0.
    EXPECT_EQ(Plux_GetStringWidth(plux, "abc"), 21.0);
    EXPECT_EQ(Plux_GetStringWidth(plux, nullptr), 0.0);
  });
}

TEST_F(Drawing, FontSizeIsTruncated) {
  drawn([&](RecordingContext& context) {
    // The sizes tell truncation from rounding: 11.7 gives 11, not 12, and 0.9 gives 0, not 1.
    for (const auto& [size, truncated] :
         {std::pair{11.7, 11}, std::pair{12.0, 12}, std::pair{0.9, 0}}) {
      auto* font = new CFontDesc("Arial", size, 0);
      // The context takes its own reference, so the one that came with new can be given up while
      // the font stays in use.
      context.setFont(font);
      font->forget();
      EXPECT_EQ(Plux_GetFontSize(plux), truncated) << size;
    }
  });
}

// The kit is handed the size and style as the effect gave them.
TEST_F(Drawing, SizesAndStylesReachTheKitAsGiven) {
  drawn([&](RecordingContext& context) {
    for (const auto& [size, style] : {std::pair{-12, 0}, std::pair{0, -1}, std::pair{-1, -3},
                                      std::pair{14, 2}}) {
      EXPECT_EQ(Plux_SetFont(plux, "Arial", size, style), 1);
      EXPECT_EQ(Plux_GetFontSize(plux), size);
      EXPECT_EQ(context.getFont()->getStyle(), style) << size;
    }
  });
  // Four calls with different sizes and styles share one face and leave one entry. Its size is
  // still 0, so the sized fonts are derived from the entry and the entry itself is not changed.
  ASSERT_EQ(plux->fonts.size(), 1u);
  EXPECT_EQ(plux->fonts[0]->getSize(), 0.0);
}

TEST_F(Drawing, TheFontCacheHoldsOneDescriptionPerFaceWhateverItsCase) {
  drawn([&](RecordingContext& context) {
    // The first spelling of a face is the one that is kept. Later spellings find the same entry,
    // and the font set on the context carries the first name while its size follows the latest
    // call.
    EXPECT_EQ(Plux_SetFont(plux, "Courier New", 11, 0), 1);
    EXPECT_EQ(Plux_SetFont(plux, "courier new", 14, 1), 1);
    EXPECT_EQ(Plux_SetFont(plux, "COURIER NEW", 11, 0), 1);
    EXPECT_EQ(plux->fonts.size(), 1u);
    EXPECT_EQ(Plux_SetFont(plux, "verdana", 9, 0), 1);
    EXPECT_EQ(Plux_GetFontSize(plux), 9);
    EXPECT_EQ(Plux_SetFont(plux, nullptr, 9, 0), 0);
    EXPECT_EQ(Plux_SetFont(plux, "Courier new", 12, 0), 1);
    EXPECT_EQ(Plux_GetFontSize(plux), 12);
    EXPECT_STREQ(context.getFont()->getName(), "Courier New");
  });
  // A second paint with another spelling finds the entry made in the first one, so the cache lives
  // longer than a single paint.
  drawn([&](RecordingContext&) { Plux_SetFont(plux, "Verdana", 9, 0); });
  ASSERT_EQ(plux->fonts.size(), 2u);
  EXPECT_STREQ(plux->fonts[0]->getName(), "Courier New");
  EXPECT_STREQ(plux->fonts[1]->getName(), "verdana");
  // The painting contexts are gone by now, so a count of 1 means that the cache is the only holder
  // and that no derived font was leaked into it.
  for (CFontDesc* font : plux->fonts) {
    EXPECT_EQ(font->getSize(), 0.0);
    EXPECT_EQ(font->getStyle(), 0);
    EXPECT_EQ(font->getNbReference(), 1);
  }
}

// Letters of the ANSI code page (1252 here) beyond ASCII fold as well: A, S
// with caron and Y with diaeresis have their small letters elsewhere in the
// page. The multiplication and division signs are no letters.
TEST_F(Drawing, TheFontCacheFoldsTheLettersOfTheCodePage) {
  struct Case {
    const char* first;
    const char* second;
    std::size_t descriptions;
  };
  // Some literals are split after the escape because "a" is a hexadecimal digit and would be read
  // as part of it. The last pair holds two signs that must stay apart, hence two descriptions.
  const Case cases[] = {
      {"\xC4rial", "\xE4rial", 1},  {"\x8A" "ans", "\x9A" "ans", 1},
      {"\x9F Face", "\xFF face", 1}, {"\xD7 Face", "\xF7 Face", 2},
  };
  for (const Case& c : cases) {
    drawn([&](RecordingContext& context) {
      EXPECT_EQ(Plux_SetFont(plux, c.first, 10, 0), 1);
      EXPECT_EQ(Plux_SetFont(plux, c.second, 10, 0), 1);
      EXPECT_STREQ(context.getFont()->getName(), c.descriptions == 1 ? c.first : c.second);
    });
    EXPECT_EQ(plux->fonts.size(), c.descriptions) << c.first;
    // The references are given up first and the list emptied afterwards, so the next case counts
    // its descriptions from zero.
    releaseFontCache(*plux);
    plux->fonts.clear();
  }
}

// Memory running out while a face is added or a size derived: the answer is
// 0, nothing is thrown, and the cache holds only whole descriptions.
TEST_F(Drawing, RunningOutOfMemoryInSetFontAnswersZero) {
  // A short name could fit into the string object itself; this length makes the copy allocate,
  // which adds a point where SetFont can fail.
  const char* face = "A face with a name too long to live inside its string";
  drawn([&](RecordingContext& context) {
    std::size_t failing = 1;
    for (; failing < 100; ++failing) {
      std::int32_t answer = -1;
      {
        const FailingAllocations failure(failing);
        answer = Plux_SetFont(plux, face, 13, 0);
      }
      if (answer == 1) break;
      EXPECT_EQ(answer, 0) << failing;
      // A failed call must not leave the context with a font of the wanted size, so a size of 13
      // appears only with the answer 1.
      EXPECT_NE(context.getFontSize(), 13) << failing;
    }
    EXPECT_GT(failing, 2u);
    EXPECT_EQ(context.getFontSize(), 13);
  });
  // All attempts used the same face, so a single entry shows that the failed ones left no
  // duplicates behind.
  ASSERT_EQ(plux->fonts.size(), 1u);
  EXPECT_STREQ(plux->fonts[0]->getName(), face);
}

TEST_F(Drawing, FontsAreReleasedBeforeOnDestroyAndTheEditorOutlivesIt) {
  std::vector<CFontDesc*> kept;
  drawn([&](RecordingContext&) {
    Plux_SetFont(plux, "Courier New", 11, 0);
    Plux_SetFont(plux, "Verdana", 11, 0);
  });
  for (CFontDesc* font : plux->fonts) {
    // The extra reference keeps each description alive after the cache lets go, so its count can
    // still be read in onDestroy. With the cache's references gone, one is left for each of the
    // two faces, which makes the expected sum 2.
    font->remember();
    kept.push_back(font);
  }
  // The starting values differ from the expected ones, so the checks fail if onDestroy never runs.
  int references = -1;
  bool editorAlive = false;
  effect.onDestroyHook = [&](CPlux* p) {
    references = 0;
    for (CFontDesc* font : kept) references += font->getNbReference();
    editorAlive = p->getEditor() != nullptr;
    for (CFontDesc* font : p->fonts) EXPECT_EQ(font, nullptr);
  };
  dispatch(effClose);
  // The record must not be used after effClose, and a null pointer keeps TearDown from closing the
  // effect a second time.
  record = nullptr;
  EXPECT_EQ(references, 2);
  EXPECT_TRUE(editorAlive);
  for (CFontDesc* font : kept) font->forget();
}

}  // namespace
