#pragma once
// The map panel: the page range label with the first and last offset of the page above the map
// of its 32 characters.

#include <QWidget>

class QLabel;

namespace karvel::ui {

class EditorSession;
class MapImage;

class MapPanel : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{145, 320};

  MapPanel(EditorSession& session, QWidget* parent);

  // Queries
  QString PageRangeText() const;
  MapImage& Map() const { return *map_; }

private:
  void ShowAddresses();

  EditorSession& session_;
  QLabel* pageRange_;
  MapImage* map_;
};

} // namespace karvel::ui
