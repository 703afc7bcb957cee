#pragma once

#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Framewell {

/// The title of a section of rows.
class HeaderCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* title MEMBER m_title)
    Q_PROPERTY(Engine::Button* clearAllGamesButton MEMBER clearAllGamesButton)

public:
    /// `title` is a localization key.
    void SetTitle(const QString& title, bool hasClearAllGames = false);

    /// May be null.
    Engine::Button* clearAllGamesButton = nullptr;

private:
    Engine::Label* m_title = nullptr;
};

/// A name and its value, on an item whose `color` alternates from row to row.
class DataCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* title MEMBER m_title)
    Q_PROPERTY(Engine::Label* data MEMBER m_data)
    Q_PROPERTY(QColor colorBGDark MEMBER m_colorBGDark)
    Q_PROPERTY(QColor colorBGLight MEMBER m_colorBGLight)

public:
    /// Neither text is translated.
    void SetLabels(int row, const QString& title, const QString& data);

private:
    Engine::Label* m_title = nullptr;
    Engine::Label* m_data = nullptr;
    QColor m_colorBGDark;
    QColor m_colorBGLight;
};

/// A row that only says something, such as "Loading...", or nothing.
class EmptyCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* title MEMBER m_title)

public:
    /// `text` is a localization key.
    void SetText(const QString& text);

private:
    Engine::Label* m_title = nullptr;
};

/// Marks an item as a table's frame, and does nothing else.
class TableViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Framewell
