#pragma once

#include <string>
#include <vector>

#include "base/CCRef.h"
#include "network/HttpRequest.h"

namespace cocos2d {
namespace network {

// The outcome of one request. It keeps its request alive. `isSucceed` is true only for a
// completed exchange with a 2xx status; the response code is -1 when no HTTP answer came
// (refused, timed out, aborted) and the error buffer then says why.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : _request(request)
    {
        if (_request) {
            _request->retain();
        }
    }
    ~HttpResponse() override
    {
        if (_request) {
            _request->release();
        }
    }

    HttpRequest* getHttpRequest() const { return _request; }
    bool isSucceed() const { return _succeed; }
    std::vector<char>* getResponseData() { return &_responseData; }
    std::vector<char>* getResponseHeader() { return &_responseHeader; }
    long getResponseCode() const { return _responseCode; }
    const char* getErrorBuffer() const { return _errorBuffer.c_str(); }
    // The body as a zero-terminated text.
    const char* getResponseDataString()
    {
        _responseDataString.assign(_responseData.begin(), _responseData.end());
        return _responseDataString.c_str();
    }

    void setSucceed(bool value) { _succeed = value; }
    void setResponseData(std::vector<char>* data) { _responseData = *data; }
    void setResponseHeader(std::vector<char>* data) { _responseHeader = *data; }
    void setResponseCode(long value) { _responseCode = value; }
    void setErrorBuffer(const char* value) { _errorBuffer = value ? value : ""; }

private:
    HttpRequest* _request;
    bool _succeed = false;
    std::vector<char> _responseData;
    std::vector<char> _responseHeader;
    std::string _responseDataString;
    long _responseCode = -1;
    std::string _errorBuffer;
};

} // namespace network
} // namespace cocos2d
