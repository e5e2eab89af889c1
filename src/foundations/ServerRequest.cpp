/*
 * Runs a POST on a worker thread and brings its outcome back through the engine's inbox. Whatever
 * needs the engine or the owner is fetched before the job is queued, so the job itself works only
 * on captured values and the inbox pointer.
 */
#include "foundations/ServerRequest.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "platform/services/worker.h"

ServerRequest::ServerRequest() = default;
ServerRequest::~ServerRequest() = default;

void ServerRequest::post(platform::Component& owner, std::string_view path, HttpClients::Data data, Done done) {
    platform::Engine& engine = owner.engine();
    const std::string url = HttpClients::ServerUrl(path);
    std::shared_ptr<platform::Http> transport = engine.services().http;
    // Created by the first request and kept for later ones.
    if (!worker_) worker_ = std::make_unique<platform::Worker>("server request");
    platform::Inbox* inbox = &engine.inbox();
    std::weak_ptr<const bool> life = owner.lifeToken();
    // The inbox outlives the worker: the owner's destruction joins the worker first.
    worker_->post([url, transport, data = std::move(data), done = std::move(done), inbox, life] {
        Reply reply;
        // A missing transport, a failed request and an unreadable body all end up as `error` text,
        // so `done` still gets a reply.
        try {
            if (!transport) throw HttpClients::Failure("this build has no HTTP client");
            HttpClients client(transport);
            reply.body = client.OpenPostUrl(url, {}, data).GetContent("utf-8");
            reply.answered = true;
        } catch (const std::exception& e) {
            reply.error = e.what();
        }
        inbox->post(life, [done, reply] { done(reply); });
    });
}

void ServerRequest::waitIdle() {
    if (worker_) worker_->waitIdle();
}
