#pragma once

#include "connector/commerce/CommerceRequests.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/host/Connection.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/settings/VorlexSettings.h"
#include "tests/support/SceneTest.h"
#include "tests/support/connector/FakeHttpExecutor.h"

namespace Testing {

/// A scene on a device whose player has logged in to a scripted server with that catalogue, 70 ink and 50 coins. The
/// server debits what is bought, and credits the ink of "AddInk".
class ShopSceneTest : public SceneTest {
protected:
    explicit ShopSceneTest(const char* catalogue)
    {
        Vantorra::VorlexSessionUser account;
        account.userId = 77;
        account.username = "anna";
        account.session = "secret-session";
        server.On("user/login", Reply::Ok(account));
        server.On("game/tembit/settings", Reply::Ok(Vantorra::VorlexSettings{}));
        server.On("commerce/readDetails", Reply::Ok(catalogue));
        server.On("commerce/getBalance", [this](const SentRequest& request) {
            TessaroConnector::CommerceWallet wallet;
            wallet.currency = request.As<TessaroConnector::RequestGetBalance>().currency->toInt();
            wallet.amount = wallet.currency == Vantorra::Currency::kInk ? ink : coins;
            return Reply::Ok(wallet);
        });
        server.On("commerce/purchase", [this](const SentRequest& request) {
            const auto sent = request.As<TessaroConnector::RequestPurchase>();
            bought.append(sent.product->name.value_or(""));
            if (sent.product->name == "AddInk")
                ink += sent.product->Amount();
            else
                ink -= sent.product->prices[0].amount;
            return Reply::Ok();
        });
        Start();
        Vantorra::UserMethods::LoginWithUsername("anna", "password", {});
        Settle();
    }

    /// Starts the server's client, with the texts of the interface.
    static void Start()
    {
        Framewell::LocalizationManager::SetUpLocalizer();
        Vantorra::VantorraHost::InitVantorra("en_US");
    }

    /// A phone-sized screen that holds the content under the app's purchase queue and its stack of offer popups.
    static QString WithOffers(const QString& content)
    {
        return R"(
Item {
    width: 640
    height: 1136

    Rectangle { anchors.fill: parent; color: Theme.ground }
    Item { VorlexGameController { modalNavigationController: offerStack } }
)" + content + R"(
    Item {
        id: offers
        anchors.fill: parent

        ModalNavigationController {
            id: offerStack
            modalCanvas: offers
            modalViewCells: Component { OfferPopup {} }

            NamedTemplate { name: "ProductCell"; ProductCell {} }
            NamedTemplate { name: "ProductCellDetailed"; ProductCellDetailed {} }
        }
    }
})";
    }

    void Settle()
    {
        EXPECT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    }

    FakeHttpExecutor server;
    Vantorra::HttpExecutorOverride serverOverride{server};
    qint64 ink = 70;
    qint64 coins = 50;
    QStringList bought;
};

} // namespace Testing
