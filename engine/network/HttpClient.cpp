/*
 * Queues HTTP requests and answers them one at a time on a network thread. send() puts a request
 * in the worker's queue; run() takes it, performs it without holding the lock, queues the response
 * and asks the scheduler to call deliver() on the main thread, where the callback runs. One mutex
 * guards both queues and the settings. Destroying the client sets the stop flag, joins the thread
 * and releases what is left, so no further callback starts.
 */
#include "network/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "network/HttpTransfer.h"

namespace cocos2d {
namespace network {

namespace {
HttpClient* s_instance = nullptr;
} // namespace

// Shared by the client, its network thread and the hand-overs queued on the main thread;
// a hand-over that runs after the client is gone finds the worker stopped and does nothing.
struct HttpClient::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<HttpRequest*> requests;
    std::deque<HttpResponse*> responses;
    TransferSettings settings;
    // Written under the mutex, but atomic because performTransfer() polls it without the lock.
    std::atomic<bool> stopping{false};
    std::thread thread;
    HttpClient* client = nullptr;

    void run(std::weak_ptr<Worker> self);
    void deliver();
    void stop();
};

void HttpClient::Worker::run(std::weak_ptr<Worker> self)
{
    for (;;) {
        HttpRequest* request = nullptr;
        TransferSettings now;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !requests.empty(); });
            // Stopping wins over waiting requests; stop() releases those.
            if (stopping) {
                return;
            }
            request = requests.front();
            requests.pop_front();
            // Copied under the lock, so a setter cannot change values in mid-transfer. A changed
            // setting also reaches requests that are still waiting in the queue.
            now = settings;
        }
        auto* response = new HttpResponse(request);
        request->release(); // the response holds it now
        performTransfer(*request, *response, now, stopping);
        {
            std::lock_guard<std::mutex> lock(mutex);
            // stop() may have come during the transfer; the response is then dropped with its
            // request.
            if (stopping) {
                response->release();
                return;
            }
            responses.push_back(response);
        }
        // Each response posts one hand-over, but deliver() empties the queue, so a later one may
        // find nothing to do. The weak pointer keeps a posted hand-over from prolonging the
        // worker's life.
        Director::getInstance()->getScheduler()->performFunctionInCocosThread([self] {
            if (auto worker = self.lock()) {
                worker->deliver();
            }
        });
    }
}

void HttpClient::Worker::deliver()
{
    for (;;) {
        HttpResponse* response = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping || responses.empty()) {
                return;
            }
            response = responses.front();
            responses.pop_front();
        }
        // The lock is free here because the callback may call send() or a setter, which take the
        // same mutex. The response still holds the request, so this reference stays valid until
        // release().
        const ccHttpRequestCallback& callback = response->getHttpRequest()->getCallback();
        if (callback) {
            callback(client, response);
        }
        response->release();
    }
}

void HttpClient::Worker::stop()
{
    {
        // Setting the flag under the mutex keeps the notification from falling between the
        // thread's check and its sleep, which would leave join() waiting forever.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) {
        // Joined without the lock, since run() needs it to see the flag. Afterwards the network
        // thread can no longer touch the queues, so they are emptied unlocked.
        thread.join();
    }
    for (HttpRequest* r : requests) {
        r->release();
    }
    for (HttpResponse* r : responses) {
        r->release();
    }
    requests.clear();
    responses.clear();
}

HttpClient* HttpClient::getInstance()
{
    // No lock guards s_instance: calls that may create or destroy the client belong on the main
    // thread.
    if (!s_instance) {
        s_instance = new HttpClient();
    }
    return s_instance;
}

void HttpClient::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

HttpClient::HttpClient() : _worker(std::make_shared<Worker>())
{
    // Not thread-safe, so done here, on the main thread, before the network thread exists.
    std::string why;
    prepareTransfers(why);
    // The network thread hands responses over through the director: make sure it exists
    // before that thread could be the first to ask for it.
    Director::getInstance();
    _worker->client = this;
    std::weak_ptr<Worker> self = _worker;
    // The raw pointer is enough for the thread, as the destructor joins it before _worker lets go;
    // self serves only the hand-overs.
    _worker->thread = std::thread([worker = _worker.get(), self] { worker->run(self); });
}

HttpClient::~HttpClient() { _worker->stop(); }

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        return;
    }
    // The queue owns this reference until run() has put the request into a response.
    request->retain();
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        _worker->requests.push_back(request);
    }
    _worker->wake.notify_one();
}

void HttpClient::setTimeoutForConnect(int value)
{
    std::lock_guard<std::mutex> lock(_worker->mutex);
    _worker->settings.connectTimeoutSeconds = value;
}

int HttpClient::getTimeoutForConnect()
{
    std::lock_guard<std::mutex> lock(_worker->mutex);
    return _worker->settings.connectTimeoutSeconds;
}

void HttpClient::setTimeoutForRead(int value)
{
    std::lock_guard<std::mutex> lock(_worker->mutex);
    _worker->settings.readTimeoutSeconds = value;
}

int HttpClient::getTimeoutForRead()
{
    std::lock_guard<std::mutex> lock(_worker->mutex);
    return _worker->settings.readTimeoutSeconds;
}

void HttpClient::setSSLVerification(const std::string& caFile)
{
    std::lock_guard<std::mutex> lock(_worker->mutex);
    _worker->settings.caFile = caFile;
}

const std::string& HttpClient::getSSLVerification()
{
    std::lock_guard<std::mutex> lock(_worker->mutex);
    return _worker->settings.caFile;
}

} // namespace network
} // namespace cocos2d
