/*
 * Feeds the simulated store purchase files whose entries have the wrong shape, and checks that it
 * still answers, keeps the entries it can read and loses nothing when it writes. The fixture turns
 * the store's events into plain fields, and the test polls those. Each case goes from a written
 * file through a query and a purchase to a second query.
 */
#include "platform/desktop/PrivateFile.h"
#include "platform/desktop/SimulatedSheet.h"
#include "tests/support/SceneTest.h"

namespace Platform {
namespace {

using namespace Testing;

/// The files of purchases that once stopped the store from answering.
const QString kBrokeTheStore = QString(VORLEX_SOURCE_DIR) + "/tests/platform/desktop/store-purchases/";

class SimulatedStore : public SceneTest {
protected:
    SimulatedStore()
    {
        OpenWindow();
        store.Init({.availableStores = {Store::kGooglePlay}});
        // The list is rebuilt before the counter goes up, so a test that sees the new count also
        // sees the complete list.
        store.queryInventorySucceeded.Subscribe(&owner, [this](const Store::Inventory& inventory) {
            owned.clear();
            for (const Store::Purchase& each : inventory.purchases)
                owned.append(each.sku);
            ++answers;
        });
        store.purchaseSucceeded.Subscribe(&owner, [this](const Store::Purchase& purchase) { bought = purchase.sku; });
    }

    // Returns once the choice is made on the sheet. Success is reported through purchaseSucceeded,
    // so callers clear bought beforehand and wait for it to be filled.
    void Buy(const QString& sku)
    {
        store.PurchaseProduct(sku, {});
        ASSERT_TRUE(Eventually([] { return !Engine::Scene::FindObjectsOfType<SimulatedSheet>().empty(); }));
        Engine::Scene::FindObjectsOfType<SimulatedSheet>().back()->Choose(0);
    }

    /// The newest file that was set aside beside the purchases.
    [[nodiscard]] QString SetAside()
    {
        // The names begin with a dot, so they're found only with the Hidden flag. Sorting by name
        // puts the newest last.
        const QStringList aside =
            QDir(Desktop().directory.Path())
                .entryList({".store-purchases.json.damaged-*"}, QDir::Files | QDir::Hidden, QDir::Name);
        return aside.isEmpty() ? QString() : Desktop().directory.File(aside.last());
    }

    DesktopStore& store = Desktop().store;
    const QString file = Desktop().directory.File("store-purchases.json");
    QObject owner;
    QStringList owned;
    int answers = 0;
    QString bought;
};

TEST_F(SimulatedStore, EntriesOfAnotherShapeAreSkippedAndKeptAsideWhenAPurchaseIsAdded)
{
    AllowWarning("Set aside the damaged");
    // In the third case one entry is sound, one has an array for its payload and one is a bare
    // number, so remove_ads is expected once.
    const struct {
        QByteArray file;
        QStringList owned;
    } cases[] = {
        {PrivateFile::Read(kBrokeTheStore + "sku-of-another-type.json").value(), {}},
        {PrivateFile::Read(kBrokeTheStore + "members-of-another-type.json").value(), {}},
        {R"([{"sku":"remove_ads","originalJson":"{}","signature":"c2ln"},{"sku":"remove_ads","developerPayload":[]},7])",
         {"remove_ads"}},
    };
    for (const auto& [contents, expected] : cases) {
        SCOPED_TRACE(contents.toStdString());
        // Written while the store is already running, so the query below has to read the file
        // afresh.
        PrivateFile::Write(file, contents);
        // Starting from zero lets each pass wait for answer 1 before the purchase and answer 2
        // after it.
        answers = 0;
        store.QueryInventory({"remove_ads"});
        ASSERT_TRUE(Eventually([this] { return answers == 1; }));
        EXPECT_EQ(owned, expected);

        bought.clear();
        Buy("vorlexcoinstack1");
        ASSERT_TRUE(Eventually([this] { return !bought.isEmpty(); }));
        // Adding a purchase rewrites the file, so the copy has to hold the old contents byte for
        // byte, skipped entries included.
        EXPECT_EQ(PrivateFile::Read(SetAside()), contents);
        store.QueryInventory({});
        ASSERT_TRUE(Eventually([this] { return answers == 2; }));
        // The readable entries survive the rewrite with the new one behind them: the third case
        // ends with remove_ads, then vorlexcoinstack1.
        EXPECT_EQ(owned, expected + QStringList{"vorlexcoinstack1"});
    }
}

} // namespace
} // namespace Platform
