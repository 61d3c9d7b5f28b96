#pragma once
// Image A of the font pair opened in a main window whose dialogs the test answers: font 1
// (16 x 12) holds ASCII and Cyrillic 0x410..0x44F, every glyph a different pattern. The editor
// stands on U+0410.

#include "tests/support/FontPairBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/ui/FakeDialogs.h"
#include "ui/GlyphGoTo.h"
#include "ui/MainWindow.h"
#include "ui/OpenActions.h"

#include <QTest>

#include <memory>

namespace karvel::testing {

struct OpenedPairWindow {
  OpenedPairWindow()
      : dialogs(std::make_shared<FakeDialogs>()),
        window({QString::fromStdString(dir.Path().string()), {}, "5.3.3.225", dialogs}) {
    const auto path = dir.WriteFile("a.bin", image.Bytes());
    QVERIFY(window.Opener().LoadImage(QString::fromStdString(path.string())));
    QVERIFY(ui::GoToGlyphInEditor(window.Session(), 1, 2, image.GlyphOffset(1, 0x410)));
    window.show();
  }

  TempDir dir;
  FontPairImage image{PairSideA()};
  std::shared_ptr<FakeDialogs> dialogs;
  ui::MainWindow window;
};

} // namespace karvel::testing
