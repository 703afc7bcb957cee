/*
 * Declares the join screen, the table that makes its rows, and the row itself. Team data goes down
 * from screen to table to row, and clicks come back up through copied callbacks. The layout fills
 * the item pointers through the QML properties; until then they are null. The table keeps the rows
 * it created and destroys them itself, so row pointers taken from it last only until the next
 * refill.
 */
#pragma once

#include <map>

#include "framework/navigation/ScreenController.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/model/teams/TeamResult.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>
#include <functional>

namespace Vorlex {

/// One team in the list of teams to join.
class TeamCellController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* teamName MEMBER m_teamName)
    Q_PROPERTY(Engine::Label* numOfMembers MEMBER m_numOfMembers)
    Q_PROPERTY(Engine::Picture* teamAvatar MEMBER m_teamAvatar)
    Q_PROPERTY(QString normalImage MEMBER normalImage)
    Q_PROPERTY(QString bottomImage MEMBER bottomImage)
    Q_PROPERTY(QQuickItem* background MEMBER m_background)

public:
    // Tells which style the row last received; SetNormalCell and SetBottomCell change it together
    // with image and height.
    enum class CellBackground { Normal = 0, Bottom = 1 };
    using OnTeamCellClicked = std::function<void(const Vantorra::Team&)>;

    // Ten teams take 9 x 125 + 140 = 1265 in row heights, before any spacing.
    static constexpr int normalHeight = 125;
    static constexpr int bottomHeight = 140;

    void SetTeamData(const Vantorra::Team& team);
    void SetNormalCell();
    void SetBottomCell();
    Q_INVOKABLE void OnClick();

    // May be empty, in which case OnClick does nothing.
    OnTeamCellClicked onTeamCellClicked;
    [[nodiscard]] CellBackground Background() const { return cellBackgorund; }
    // The reference is good only while the row exists, so copy the team to keep it past a refill.
    [[nodiscard]] const Vantorra::Team& Shown() const { return team; }

private:
    void SetStyle(const QString& image, int height);

    Engine::Label* m_teamName = nullptr;
    Engine::Label* m_numOfMembers = nullptr;
    Engine::Picture* m_teamAvatar = nullptr;
    QQuickItem* m_background = nullptr;
    // Both images come from the layout; SetStyle writes the chosen one to the background's "style"
    // property.
    QString normalImage;
    QString bottomImage;
    Vantorra::Team team;
    CellBackground cellBackgorund = CellBackground::Normal;
};

/// The rows of the list of teams to join.
class TeamJoinTableViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(QQuickItem* parentContent MEMBER parentContent)

public:
    void SetupCells(const Vantorra::TeamList& teams);
    // Returns null if the template or the parent content is missing. Otherwise the row is also
    // recorded in teamCells, so DestroyCells will remove it.
    TeamCellController* CreateCell(QQmlComponent* cellTemplate, const Vantorra::Team& team, bool isBottomCell);
    void DestroyCells();

    TeamCellController::OnTeamCellClicked onTeamCellClicked;
    [[nodiscard]] const QList<TeamCellController*>& Cells() const { return teamCells; }
    [[nodiscard]] QQuickItem* ParentContent() const { return parentContent; }

private:
    QQmlComponent* m_cellTemplate = nullptr;
    QQuickItem* parentContent = nullptr;
    QList<TeamCellController*> teamCells;
};

/// Open teams to join, of the player's board language and ranking, or found by name.
class TeamJoinViewController : public Framewell::ScreenController, public Engine::Role<TeamJoinViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::TeamJoinTableViewController* tableView MEMBER tableView)
    Q_PROPERTY(Engine::InputField* findTeamInput MEMBER findTeamInput)
    Q_PROPERTY(Engine::Label* findTeamPlaceholder MEMBER findTeamPlaceholder)
    Q_PROPERTY(QQuickItem* joinCell MEMBER joinCell)
    Q_PROPERTY(Engine::Label* joinCellTitle MEMBER joinCellTitle)
    Q_PROPERTY(Engine::Label* joinCellDescription MEMBER joinCellDescription)
    Q_PROPERTY(QQuickItem* createCell MEMBER createCell)

public:
    // Sent as the ranking when there is no player or no cached statistic for the language.
    static constexpr int kDefaultRanking = 1500;

    static void Open();

    Q_INVOKABLE void OnClickFindTeam();
    Q_INVOKABLE void OnClickCreateTeam();
    void OnClickJoinTeam(const Vantorra::Team& team);
    // Sends a new request on every call, even for the language already selected.
    void LanguageUpdated(int languageId);

protected:
    void Awake() override;
    void OnWillShow() override;

private:
    void ResetTeamsList();
    void UpdateCells();
    // Each call makes the receivers handed out earlier stale, so call it exactly once per request.
    [[nodiscard]] Vantorra::TeamplayMethods::ResultReceiver LatestAnswer();
    void TeamsListUpdated(const std::shared_ptr<Vantorra::TeamResult>& result, const Vantorra::ErrorPtr& error);

    TeamJoinTableViewController* tableView = nullptr;
    Engine::InputField* findTeamInput = nullptr;
    Engine::Label* findTeamPlaceholder = nullptr;
    // Serves both as the loading row and as the "no team found" row; it is hidden once there are
    // teams to show.
    QQuickItem* joinCell = nullptr;
    Engine::Label* joinCellTitle = nullptr;
    Engine::Label* joinCellDescription = nullptr;
    QQuickItem* createCell = nullptr;

    // The last open teams received, by language id. No entry means no answer has been stored yet.
    std::map<int, Vantorra::TeamList> m_dictionaryOfTeams;
    int m_selectedLanguage = 0;
    // Raised before it is captured, so the first request is number 1.
    int m_requestNumber = 0;
};

} // namespace Vorlex
