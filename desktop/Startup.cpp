/*
 * Guards the save folder at the start of a run and reports on saving afterwards. ClaimDataFolder
 * resolves the folder, checks that it can be read and locks it against a second running copy;
 * WarnIfProgressNotKept tells the player when progress cannot be saved, and FinishedRunExitCode
 * turns a failed start or lost progress into exit code 1.
 */
#include "desktop/Startup.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/ScreenNotice.h"

namespace desktop {

namespace {

const char* const kChooseAnother = "choose another folder with --data-dir";

}  // namespace

std::optional<DataFolderClaim> ClaimDataFolder(const std::string& dataDir) {
    DataFolderClaim claim;
    claim.folder = engine::ResolveDataFolder(dataDir);
    if (claim.folder.empty()) {
        engine::Log::Error(std::string("Kettlemoor cannot start without a data folder for its saves; ") +
                           kChooseAnother);
        return std::nullopt;
    }
    // A folder that cannot even be read would hide a returning player's save: no start at all.
    if (::access(claim.folder.c_str(), R_OK | X_OK) != 0) {
        engine::Log::Error("Kettlemoor cannot use the data folder " + claim.folder.string() + ": " +
                           std::strerror(errno) + "; " + kChooseAnother);
        return std::nullopt;
    }
    // Write access was not asked for above, so a folder that is only readable still gets this far.
    claim.lock = std::make_unique<engine::DataFolderLock>(claim.folder);
    // Only InUse stops the start; other lock states pass. The lock lives in the returned claim, so
    // the caller must hold on to that for the whole run.
    if (claim.lock->state() == engine::DataFolderLock::State::InUse) {
        const long pid = claim.lock->holderPid();
        engine::Log::Error("The data folder " + claim.folder.string() + " is in use by another running Kettlemoor" +
                           (pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string()) +
                           "; close that one first, or " + kChooseAnother);
        return std::nullopt;
    }
    return claim;
}

void WarnIfProgressNotKept(const engine::Engine& engine, const std::filesystem::path& folder) {
    const engine::PrefsStore* store = engine.prefs();
    if (store == nullptr || store->Durable()) return;
    // A store without a file is named by its folder instead.
    const std::string where = store->File().empty() ? folder.string() : store->File().string();
    engine::Log::Warning(store->ReadOnly()
                             ? "Progress will not be kept: the save " + where + " can be read but not written"
                             : "Progress will not be kept: no save can be written in " + where);
    const std::string text = store->ReadOnly() ? "Progress will not be kept: the save can be read but not written."
                                               : "Progress will not be kept: no save can be written.";
    engine::ScreenNotice::Show(text, engine::ScreenNotice::Kind::Banner);
}

int FinishedRunExitCode(const engine::Engine& engine) {
    // The conditional binds loosest, so either condition alone gives 1.
    return !engine::Application::startFailure().empty() || engine.progressLost() ? 1 : 0;
}

}  // namespace desktop
