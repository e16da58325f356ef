#pragma once
// Customers on the small test stage (tiles of 100, 16 rows): the station fixture's scene over a copy of
// its data, plus the shipped avatars, their animation, the order bubble and a customer table of the
// test's own. Rows: 1 steps [0.2, 0.5, 0.8], max 100, drain 5/s, refill 20, factor 0.5, speed 1, look 1;
// 2 a big belly (look 7); 3 default 40 of 100; 4 a request text; 5 one patience step and a maximum of 0.
// Look 9 names a template that does not exist.
// The rule controller's sheet and level row are the test's to set.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/tables/LevelData.h"
#include "data/tables/TimeNodeData.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/CustomerRender.h"
#include "level/customer/DineArea.h"
#include "level/food/FoodPool.h"
#include "tests/level/StationFixture.h"

namespace customertest {

/// A rule controller with a score sheet and a level row of the test's.
class RowController : public GameBehaviourController {
public:
    explicit RowController(const LevelData* row) {
        mLevelResult = std::make_shared<LevelResult>();
        mLevelData = row;
    }
};

class CustomerFixture : public stationtest::StationFixture {
protected:
    CustomerFixture() {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / ("km-customer-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(KETTLEMOOR_TEST_DATA, root, fs::copy_options::recursive);
        const fs::path shipped = KETTLEMOOR_ASSETS_DIR;
        for (const char* dir : {"Prefabs/Character", "Animations/Character", "Sprites/Character"}) {
            fs::create_directories(root / dir);
            fs::copy(shipped / dir, root / dir, fs::copy_options::recursive);
        }
        for (const char* file :
             {"UI/Item/UICustomerOrderItem.json", "UI/Item/UIRequestItem.json", "Prefabs/Common/GameCanvas.json"}) {
            fs::create_directories((root / file).parent_path());
            fs::copy_file(shipped / file, root / file, fs::copy_options::overwrite_existing);
        }
        WriteCustomers();
        engine::Resources::SetRoot(root);
        Kettlemoor::CommonFormManager::Init();
        WorldDataManager::Instance()->Init();  // it points into the tables just read again
        LevelManager::mGameController = std::make_unique<RowController>(&levelRow);
        LoadStage();
        lm->CanvasPrefab = engine::Resources::Load<engine::Template>("Prefabs/Common/GameCanvas");
    }
    ~CustomerFixture() override {
        customers.clear();
        std::filesystem::remove_all(root);
    }

    /// A customer of the row, made as the manager makes it (not yet born).
    std::shared_ptr<Customer> Make(int customerId, std::vector<int> foods = {3}) {
        auto node = std::make_unique<TimeNodeData>();
        node->CustomerId = customerId;
        node->FoodIdList = std::move(foods);
        auto customer = std::make_shared<Customer>(&manager, node.get(), false);
        nodes.push_back(std::move(node));
        customers.push_back(customer);
        return customer;
    }
    /// Born on tile (2, 5), seated and ordering: its bubble is up.
    std::shared_ptr<Customer> Seated(int customerId, std::vector<int> foods = {3}) {
        auto customer = Make(customerId, std::move(foods));
        customer->OnBorn({2, 5}, false);
        customer->DineAreaAgent = &seat;
        customer->Sit();
        customer->Order();
        return customer;
    }
    /// A food of the stage's tables from the level's food pool.
    FoodPtr Dish(int foodId) { return lm->FoodPoolAgent->GetFoodClass(foodId); }
    /// The station's side of a serve: mark, then the landing.
    bool Serve(Customer& customer, int foodId) {
        FoodPtr dish = Dish(foodId);
        customer.FixOrderItemPos();
        engine::Vector3 to;
        customer.MarkOrderFood(dish.get(), to);
        const bool served = customer.OnServedSuccess(dish.get(), to);
        dish->Recovery();
        customer.RefreshOrderItemPos();
        return served;
    }
    LevelResult* Sheet() const { return LevelManager::mGameController->GetLevelResult(); }
    int ErrorLines(std::string_view part) const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path root;
    LevelData levelRow;
    CustomerManagerBase manager;
    DineArea seat;
    std::vector<std::unique_ptr<TimeNodeData>> nodes;
    std::vector<std::shared_ptr<Customer>> customers;

private:
    void WriteCustomers() const {
        const char* rows = R"({"DataList": [
            {"Id": 1, "CustomerType": 0, "PatienceDefault": 100, "PatienceMax": 100, "PatienceReduceSpeed": 5,
             "PatienceRewardFactor": 0.5, "PatienceStepList": [0.2, 0.5, 0.8], "CustomerSpeed": 1, "AddPatience": 20,
             "CustomerAvatarIdList": [1], "RequestInfo": ""},
            {"Id": 2, "CustomerType": 2, "PatienceDefault": 100, "PatienceMax": 100, "PatienceReduceSpeed": 5,
             "PatienceRewardFactor": 0.5, "PatienceStepList": [0.2, 0.5, 0.8], "CustomerSpeed": 1, "AddPatience": 20,
             "CustomerAvatarIdList": [7], "RequestInfo": ""},
            {"Id": 3, "CustomerType": 0, "PatienceDefault": 40, "PatienceMax": 100, "PatienceReduceSpeed": 5,
             "PatienceRewardFactor": 0.5, "PatienceStepList": [0.2, 0.5, 0.8], "CustomerSpeed": 1, "AddPatience": 20,
             "CustomerAvatarIdList": [2], "RequestInfo": ""},
            {"Id": 4, "CustomerType": 0, "PatienceDefault": 100, "PatienceMax": 100, "PatienceReduceSpeed": 5,
             "PatienceRewardFactor": 0.5, "PatienceStepList": [0.2, 0.5, 0.8], "CustomerSpeed": 1, "AddPatience": 20,
             "CustomerAvatarIdList": [3], "RequestInfo": "hurry"},
            {"Id": 5, "CustomerType": 0, "PatienceDefault": 0, "PatienceMax": 0, "PatienceReduceSpeed": 5,
             "PatienceRewardFactor": 0.5, "PatienceStepList": [0.5], "CustomerSpeed": 1, "AddPatience": 20,
             "CustomerAvatarIdList": [4], "RequestInfo": ""}]})";
        std::ofstream(root / "Settings/Common/Json/FormCustomer.json") << rows;
        // The shipped looks, and one whose template does not exist.
        const std::filesystem::path avatars = KETTLEMOOR_ASSETS_DIR "/Settings/Common/Json/FormCustomerAvatar.json";
        auto table = nlohmann::json::parse(std::ifstream(avatars));
        table["DataList"].push_back({{"Id", 9}, {"AssetPath", "Customer_Nobody"}});
        std::ofstream(root / "Settings/Common/Json/FormCustomerAvatar.json") << table.dump();
    }
};

}  // namespace customertest
